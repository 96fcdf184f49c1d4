#include <QtTest/QtTest>

#include <algorithm>
#include <random>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

// Channels as the button fills them: the 8-bit value in the high byte, stored in a
// signed 16-bit field (so 255 arrives as -256).
TriVertex Vertex(int x, int y, ColourValue c)
{
    auto channel = [](int v) { return std::int16_t(std::uint16_t(v << 8)); };
    return {x, y, channel(c & 0xff), channel((c >> 8) & 0xff), channel((c >> 16) & 0xff), 0};
}

bool Fill(QImage& image, QRect r, ColourValue c1, ColourValue c2, std::uint32_t mode)
{
    const TriVertex v[2] = {Vertex(r.left(), r.top(), c1), Vertex(r.right(), r.bottom(), c2)};
    const GradientRect g{0, 1};
    return GradientFill(image, v, std::span(&g, 1), mode);
}

// Rectangles given as (left, top, right, bottom), right and bottom exclusive.
QRect Ltrb(int l, int t, int r, int b)
{
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

constexpr ColourValue kBlack = RGB(0, 0, 0);
constexpr ColourValue kRed = RGB(255, 0, 0);

// The blend as defined, one division per pixel: step i of n from a towards b is
// a + (b - a)·i / n truncated, of which the high byte is the 8-bit channel.
QRgb ReferenceBlend(const TriVertex& from, const TriVertex& to, std::int64_t i, std::int64_t n)
{
    const auto at = [&](std::int16_t a16, std::int16_t b16) {
        const std::int64_t a = std::uint16_t(a16), b = std::uint16_t(b16);
        return int((a + (b - a) * i / n) >> 8);
    };
    return qRgb(at(from.Red, to.Red), at(from.Green, to.Green), at(from.Blue, to.Blue));
}

// The whole fill as defined, pixel by pixel, clipped to the image.
QImage ReferenceFill(QImage image, const TriVertex& ul, const TriVertex& lr, std::uint32_t mode)
{
    const std::int64_t left = ul.x, top = ul.y, right = lr.x, bottom = lr.y;
    for (std::int64_t y = std::max<std::int64_t>(top, 0); y < std::min<std::int64_t>(bottom, image.height()); ++y)
        for (std::int64_t x = std::max<std::int64_t>(left, 0); x < std::min<std::int64_t>(right, image.width()); ++x)
            image.setPixel(int(x), int(y),
                           mode == GRADIENT_FILL_RECT_H ? ReferenceBlend(ul, lr, x - left, right - left)
                                                        : ReferenceBlend(ul, lr, y - top, bottom - top));
    return image;
}

} // namespace

class GradientFillTest : public QObject {
    Q_OBJECT
private slots:
    void probes_data();
    void probes();
    void drawsNothing_data();
    void drawsNothing();
    void refusesUnknownModeOrIndex();
    void randomFillsMatchTheDefinition();
};

void GradientFillTest::probes_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");

    const QRect r = Ltrb(2, 1, 10, 7);   // n = 8 columns, 6 rows
    const uint h = GRADIENT_FILL_RECT_H, v = GRADIENT_FILL_RECT_V;
    // Column i of 8: red = (65280·i/8) >> 8.
    QTest::newRow("H first column is c1") << r << h << kBlack << kRed << QPoint(2, 1) << kBlack;
    QTest::newRow("H column 3 of 8") << r << h << kBlack << kRed << QPoint(5, 6) << RGB(95, 0, 0);
    QTest::newRow("H last column stops short of c2") << r << h << kBlack << kRed << QPoint(9, 3) << RGB(223, 0, 0);
    QTest::newRow("H right column excluded") << r << h << kBlack << kRed << QPoint(10, 3) << kSentinel;
    QTest::newRow("H bottom row excluded") << r << h << kBlack << kRed << QPoint(5, 7) << kSentinel;
    QTest::newRow("H left of rect untouched") << r << h << kBlack << kRed << QPoint(1, 3) << kSentinel;
    QTest::newRow("H runs from c2 back to c1") << r << h << kRed << kBlack << QPoint(9, 3) << RGB(31, 0, 0);
    // Row j of 6: green = (65280·j/6) >> 8.
    QTest::newRow("V first row is c1") << r << v << kBlack << RGB(0, 255, 0) << QPoint(9, 1) << kBlack;
    QTest::newRow("V last row stops short of c2") << r << v << kBlack << RGB(0, 255, 0) << QPoint(2, 6)
                                                  << RGB(0, 212, 0);
    QTest::newRow("V bottom row excluded") << r << v << kBlack << RGB(0, 255, 0) << QPoint(2, 7) << kSentinel;
    QTest::newRow("V right column excluded") << r << v << kBlack << RGB(0, 255, 0) << QPoint(10, 1) << kSentinel;
    QTest::newRow("white vertex (-256 signed) reads as 255") << r << v << RGB(255, 255, 255) << RGB(255, 255, 255)
                                                             << QPoint(9, 6) << RGB(255, 255, 255);
    QTest::newRow("equal colours fill solid") << r << h << RGB(10, 20, 30) << RGB(10, 20, 30) << QPoint(9, 6)
                                              << RGB(10, 20, 30);
    QTest::newRow("equal colours keep the right column") << r << h << RGB(10, 20, 30) << RGB(10, 20, 30)
                                                         << QPoint(10, 6) << kSentinel;
    // Clipped at the top-left: the blend still counts from the rectangle's own edge.
    const QRect off = Ltrb(-4, -2, 4, 3);
    QTest::newRow("clipped left: column 4 of 8 at x 0") << off << h << kBlack << kRed << QPoint(0, 0) << RGB(127, 0, 0);
    QTest::newRow("clipped left: last column") << off << h << kBlack << kRed << QPoint(3, 2) << RGB(223, 0, 0);
    QTest::newRow("clipped left: right column excluded") << off << h << kBlack << kRed << QPoint(4, 0) << kSentinel;
    QTest::newRow("clipped top: row 2 of 5 at y 0") << off << v << kBlack << kRed << QPoint(0, 0) << RGB(102, 0, 0);
    QTest::newRow("clipped past the right edge") << Ltrb(8, 5, 20, 12) << h << kBlack << kRed << QPoint(11, 7)
                                                 << RGB(63, 0, 0);
}

void GradientFillTest::probes()
{
    QFETCH(QRect, rect);
    QFETCH(uint, mode);
    QFETCH(int, c1);
    QFETCH(int, c2);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    QImage image = probe::Fixture();
    QVERIFY(Fill(image, rect, c1, c2, mode));
    QCOMPARE(probe::PixelAt(image, at.x(), at.y()), expected);
}

void GradientFillTest::drawsNothing_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("inverted horizontally") << Ltrb(10, 1, 2, 7);
    QTest::newRow("inverted vertically") << Ltrb(2, 7, 10, 1);
    QTest::newRow("zero width") << Ltrb(3, 1, 3, 7);
    QTest::newRow("zero height") << Ltrb(2, 4, 10, 4);
    QTest::newRow("wholly left of the image") << Ltrb(-9, 1, 0, 7);
    QTest::newRow("wholly below the image") << Ltrb(2, 8, 10, 20);
    QTest::newRow("extreme coordinates, off the image") << Ltrb(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX);
}

void GradientFillTest::drawsNothing()
{
    QFETCH(QRect, rect);
    for (const uint mode : {uint(GRADIENT_FILL_RECT_H), uint(GRADIENT_FILL_RECT_V)}) {
        QImage image = probe::Fixture();
        QVERIFY(Fill(image, rect, kBlack, kRed, mode));
        QCOMPARE(probe::CountOther(image, kSentinel), 0);
    }
}

void GradientFillTest::refusesUnknownModeOrIndex()
{
    QImage image = probe::Fixture();
    QVERIFY(!Fill(image, Ltrb(2, 1, 10, 7), kBlack, kRed, 2));   // triangles are not drawn here
    const TriVertex v[2] = {Vertex(2, 1, kBlack), Vertex(10, 7, kRed)};
    const GradientRect bad{0, 2};
    QVERIFY(!GradientFill(image, v, std::span(&bad, 1), GRADIENT_FILL_RECT_H));
    QCOMPARE(probe::CountOther(image, kSentinel), 0);
}

// The blend is walked step by step, four steps at a time, without dividing per
// pixel; it must match the one-division-per-pixel definition everywhere: random
// rectangles small and clipped, vertex channels with any low byte, and spans of
// up to 2^32 steps (only a few of which lie on the image).
void GradientFillTest::randomFillsMatchTheDefinition()
{
    std::mt19937 random(31);
    const auto channel = [&] { return std::int16_t(std::uint16_t(random())); };
    for (int round = 0; round < 4000; ++round) {
        const std::int32_t left = int(random() % 41) - 20, top = int(random() % 41) - 20;
        std::int64_t width = 1 + random() % 120, height = 1 + random() % 180;
        if (round % 10 == 0)
            width = 1 + std::int64_t(random()) * 3;   // up to about 2^33: wide steps and the 64-bit divisions
        if (round % 10 == 1)
            height = 1 + std::int64_t(random() % (1u << 31));
        const auto right = std::int32_t(std::min<std::int64_t>(left + width, INT32_MAX));
        const auto bottom = std::int32_t(std::min<std::int64_t>(top + height, INT32_MAX));
        const TriVertex v[2] = {{left, top, channel(), channel(), channel(), 0},
                                {right, bottom, channel(), channel(), channel(), 0}};
        const GradientRect rect{0, 1};
        for (const std::uint32_t mode : {std::uint32_t(GRADIENT_FILL_RECT_H), std::uint32_t(GRADIENT_FILL_RECT_V)}) {
            // Now and then a tall image: more rows than the blend takes in one batch.
            QImage image = round % 4 == 3 ? probe::Fixture(20, 150) : probe::Fixture(70, 30);
            const QImage expected = ReferenceFill(image, v[0], v[1], mode);
            QVERIFY(GradientFill(image, v, std::span(&rect, 1), mode));
            if (image != expected)
                QFAIL(qPrintable(QString("mode %1, (%2, %3) to (%4, %5)").arg(mode).arg(left).arg(top).arg(right).arg(bottom)));
        }
    }
}

QTEST_GUILESS_MAIN(GradientFillTest)
#include "tst_gradientfill.moc"
