// Resampling by area, for faces shown at a fractional device-pixel ratio: every
// stroke keeps its weight wherever it falls, where a plain enlargement makes one
// line one device pixel wide and the next two.
#include <cmath>

#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

// White, with black vertical lines `width` pixels wide every `period` pixels, clear
// of the edges (where a partly covered pixel takes the colour of its covered part).
QImage Lines(int columns, int rows, int width, int period)
{
    QImage image(columns, rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = period; x < columns - period; ++x)
        if (x % period < width)
            for (int y = 0; y < rows; ++y)
                image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// The ink of each line crossing row y, in device pixels: darkness summed over each
// run of touched pixels.
QList<double> LineWeights(const QImage& image, int y)
{
    QList<double> weights;
    double run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double ink = 1.0 - qRed(image.pixel(x, y)) / 255.0;
        if (ink > 0.002) {
            run += ink;
        } else if (run > 0) {
            weights << run;
            run = 0;
        }
    }
    return weights;
}

// The plain formula: each target pixel the area-weighted average of the source
// under it (of the covered part at the source's edges), per channel, in doubles.
QImage Reference(const QImage& target, const QImage& source, double scale, QPointF origin)
{
    QImage out = target.copy();
    for (int q = 0; q < out.height(); ++q)
        for (int p = 0; p < out.width(); ++p) {
            double sum[3] = {0, 0, 0}, area = 0;
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < source.width(); ++x) {
                    const double w = std::max(0.0, std::min(p + 1.0, origin.x() + (x + 1) * scale)
                                                       - std::max(double(p), origin.x() + x * scale));
                    const double h = std::max(0.0, std::min(q + 1.0, origin.y() + (y + 1) * scale)
                                                       - std::max(double(q), origin.y() + y * scale));
                    const QRgb c = source.pixel(x, y);
                    sum[0] += w * h * qRed(c), sum[1] += w * h * qGreen(c), sum[2] += w * h * qBlue(c);
                    area += w * h;
                }
            if (area > 1e-9)
                out.setPixel(p, q, qRgb(int(std::lround(sum[0] / area)), int(std::lround(sum[1] / area)),
                                        int(std::lround(sum[2] / area))));
        }
    return out;
}

QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    return image;
}

} // namespace

class AreaResampleTest : public QObject {
    Q_OBJECT
private slots:
    void probes_data();
    void probes();
    void matchesThePlainAverage_data();
    void matchesThePlainAverage();
    void strokesKeepTheirWeight_data();
    void strokesKeepTheirWeight();
    void refusesWhatItCannotDraw_data();
    void refusesWhatItCannotDraw();
};

void AreaResampleTest::probes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    // The source: 4 × 2, left half black (0), right half white (255).
    const int grey = RGB(128, 128, 128), black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    QTest::newRow("scale 1 on whole pixels is a copy") << 1.0 << QPointF(1, 1) << QPoint(2, 1) << black;
    QTest::newRow("scale 1: last column") << 1.0 << QPointF(1, 1) << QPoint(4, 2) << white;
    QTest::newRow("half a pixel over: average of two (rounded up)") << 1.0 << QPointF(0.5, 0) << QPoint(2, 0) << grey;
    QTest::newRow("scale 1/2: two columns a pixel") << 0.5 << QPointF(0, 0) << QPoint(0, 0) << black;
    QTest::newRow("scale 1/2: the white pair") << 0.5 << QPointF(0, 0) << QPoint(1, 0) << white;
    QTest::newRow("edge pixel half covered takes the covered part, not the old colour")
        << 1.0 << QPointF(0.5, 0) << QPoint(0, 0) << black;
    QTest::newRow("pixel the source does not reach keeps its colour") << 1.0 << QPointF(1, 1) << QPoint(0, 0)
                                                                       << kSentinel;
    QTest::newRow("nothing right of the source") << 0.5 << QPointF(0, 0) << QPoint(2, 0) << kSentinel;
    QTest::newRow("origin left of the target clips") << 1.0 << QPointF(-2, 0) << QPoint(0, 0) << white;
}

void AreaResampleTest::probes()
{
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        source.setPixel(0, y, qRgb(0, 0, 0)), source.setPixel(1, y, qRgb(0, 0, 0));
    QImage target = probe::Fixture(6, 4);
    QVERIFY(AreaResample(target, source, scale, origin));
    QCOMPARE(probe::PixelAt(target, at.x(), at.y()), expected);
}

void AreaResampleTest::matchesThePlainAverage_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    // Widths around the four-pixel rounds, each way the shares fall (three source
    // pixels a target pixel, the wide paths; two, and four or more, the plain ones).
    for (int width = 1; width <= 13; width += 3)
        QTest::addRow("%d wide at 0.75 (1.5 from 2)", width) << QSize(width, 5) << 0.75 << QPointF(0.5, 0.25);
    QTest::newRow("0.625 (1.25 from 2), origin between pixels") << QSize(17, 9) << 0.625 << QPointF(1.75, 0.4);
    QTest::newRow("0.875 (1.75 from 2)") << QSize(16, 6) << 0.875 << QPointF(0.1, 0.9);
    QTest::newRow("5/6 (2.5 from 3)") << QSize(21, 7) << 5.0 / 6 << QPointF(2.5, 1);
    QTest::newRow("1 at a half-pixel origin: two a pixel") << QSize(9, 4) << 1.0 << QPointF(0.5, 0.5);
    QTest::newRow("0.3: four or more a pixel") << QSize(23, 11) << 0.3 << QPointF(0.2, 0.7);
    QTest::newRow("reaching past the target's edges") << QSize(30, 30) << 0.75 << QPointF(-3.5, -2.25);
}

// Two passes, each rounded, and shares in 256ths: within two levels of the exact
// average in every channel; pixels the source misses keep their colour.
void AreaResampleTest::matchesThePlainAverage()
{
    QFETCH(QSize, source);
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    const QImage from = Noise(source.width(), source.height());
    QImage target = probe::Fixture(16, 10);
    const QImage expected = Reference(target, from, scale, origin);
    QVERIFY(AreaResample(target, from, scale, origin));
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QRgb got = target.pixel(x, y), want = expected.pixel(x, y);
            const int off = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                      std::abs(qBlue(got) - qBlue(want))});
            QVERIFY2(off <= 2, qPrintable(QStringLiteral("(%1,%2) is #%3, the average #%4")
                                              .arg(x)
                                              .arg(y)
                                              .arg(got & RGB_MASK, 6, 16, QChar(u'0'))
                                              .arg(want & RGB_MASK, 6, 16, QChar(u'0'))));
        }
}

void AreaResampleTest::strokesKeepTheirWeight_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("phase");   // where the origin falls inside a device pixel
    for (double phase : {0.0, 0.25, 0.5, 0.75}) {
        QTest::addRow("1.25 from 2, phase %.2f", phase) << 2 << 1.25 << phase;
        QTest::addRow("1.5 from 2, phase %.2f", phase) << 2 << 1.5 << phase;
        QTest::addRow("1.75 from 2, phase %.2f", phase) << 2 << 1.75 << phase;
        QTest::addRow("2.5 from 3, phase %.2f", phase) << 3 << 2.5 << phase;
    }
}

// Lines one logical pixel wide, every third: each is density source pixels wide and
// must come out ratio device pixels of ink, whatever its place.
void AreaResampleTest::strokesKeepTheirWeight()
{
    QFETCH(int, density);
    QFETCH(double, ratio);
    QFETCH(double, phase);
    const QImage source = Lines(40 * density, 2 * density, density, 3 * density);
    QImage target(int(std::ceil(40 * ratio)) + 2, int(std::ceil(2 * ratio)) + 1, QImage::Format_RGB32);
    target.fill(Qt::white);
    QVERIFY(AreaResample(target, source, ratio / density, QPointF(phase, 0)));
    const QList<double> weights = LineWeights(target, 1);
    QVERIFY2(weights.size() >= 10, qPrintable(QString::number(weights.size())));
    for (double weight : weights)
        QVERIFY2(std::abs(weight - ratio) < 0.02,
                 qPrintable(QStringLiteral("a line of %1, not %2").arg(weight).arg(ratio)));
}

void AreaResampleTest::refusesWhatItCannotDraw_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QImage>("source");
    const QImage lines = Lines(8, 8, 1, 3);
    QTest::newRow("scale 0") << 0.0 << QPointF() << lines;
    QTest::newRow("scale above 1 (an enlargement)") << 1.5 << QPointF() << lines;
    QTest::newRow("scale NaN") << std::nan("") << QPointF() << lines;
    QTest::newRow("origin infinite") << 0.5 << QPointF(HUGE_VAL, 0) << lines;
    QTest::newRow("null source") << 0.5 << QPointF() << QImage();
}

void AreaResampleTest::refusesWhatItCannotDraw()
{
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    QFETCH(QImage, source);
    QImage target = probe::Fixture(6, 6);
    QVERIFY(!AreaResample(target, source, scale, origin));
    QCOMPARE(probe::CountOther(target, kSentinel), 0);
}

QTEST_APPLESS_MAIN(AreaResampleTest)
#include "tst_arearesample.moc"
