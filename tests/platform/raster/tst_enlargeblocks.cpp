// Enlargement in whole blocks: the dense face's geometry is the logical face's,
// each pixel a factor × factor block, every colour exact.
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

// A source whose every pixel has its own colour, so that a pixel taken from the
// wrong place shows.
QImage Numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

// The first pixel where target is not the plain formula (source at x / factor,
// y / factor, or the sentinel outside the enlarged source), or nothing.
QString FirstWrong(const QImage& target, const QImage& source, int factor)
{
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const bool inside = x / factor < source.width() && y / factor < source.height();
            const QRgb want = inside ? source.pixel(x / factor, y / factor) : ToPixel(kSentinel);
            if (target.pixel(x, y) != want)
                return QStringLiteral("(%1,%2) is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(target.pixel(x, y), 8, 16)
                    .arg(want, 8, 16);
        }
    }
    return {};
}

} // namespace

class EnlargeBlocksTest : public QObject {
    Q_OBJECT
private slots:
    void matchesThePlainFormula_data();
    void matchesThePlainFormula();
    void refusesWhatItCannotDraw_data();
    void refusesWhatItCannotDraw();
    void ontoItself();
};

void EnlargeBlocksTest::matchesThePlainFormula_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("target");
    // Widths 1 to 9 at factor 2 run the four-pixel rounds with every tail length.
    for (int w = 1; w <= 9; ++w)
        QTest::addRow("factor 2, %d wide", w) << QSize(w, 3) << 2 << QSize(2 * w, 6);
    QTest::newRow("factor 1 is a copy") << QSize(5, 4) << 1 << QSize(5, 4);
    QTest::newRow("factor 3") << QSize(7, 3) << 3 << QSize(21, 9);
    QTest::newRow("factor 4") << QSize(6, 2) << 4 << QSize(24, 8);
    QTest::newRow("factor 5, the plain loop") << QSize(5, 3) << 5 << QSize(25, 15);
    QTest::newRow("target cuts the last blocks right and below") << QSize(6, 4) << 2 << QSize(11, 7);
    QTest::newRow("target cuts inside the first block") << QSize(6, 4) << 3 << QSize(2, 1);
    QTest::newRow("target larger: the rest untouched") << QSize(3, 2) << 2 << QSize(9, 7);
    QTest::newRow("the main window's button at 2") << QSize(113, 33) << 2 << QSize(226, 66);
}

void EnlargeBlocksTest::matchesThePlainFormula()
{
    QFETCH(QSize, source);
    QFETCH(int, factor);
    QFETCH(QSize, target);
    const QImage from = Numbered(source.width(), source.height());
    QImage to = probe::Fixture(target.width(), target.height());
    QVERIFY(EnlargeBlocks(to, from, factor));
    QCOMPARE(FirstWrong(to, from, factor), QString());
}

void EnlargeBlocksTest::refusesWhatItCannotDraw_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QImage>("source");
    QTest::newRow("factor 0") << 0 << Numbered(3, 3);
    QTest::newRow("negative factor") << -2 << Numbered(3, 3);
    QTest::newRow("null source") << 2 << QImage();
    QTest::newRow("8-bit source") << 2 << Numbered(3, 3).convertToFormat(QImage::Format_Grayscale8);
}

void EnlargeBlocksTest::refusesWhatItCannotDraw()
{
    QFETCH(int, factor);
    QFETCH(QImage, source);
    QImage target = probe::Fixture(6, 6);
    QVERIFY(!EnlargeBlocks(target, source, factor));
    QCOMPARE(probe::CountOther(target, kSentinel), 0);
}

// A face enlarged in place reads the pixels as they were, not the blocks it wrote.
void EnlargeBlocksTest::ontoItself()
{
    QImage image = Numbered(8, 8);
    const QImage before = image.copy();
    QVERIFY(EnlargeBlocks(image, image, 2));
    QImage expected = probe::Fixture(8, 8);
    QVERIFY(EnlargeBlocks(expected, before, 2));
    QCOMPARE(image, expected);
}

QTEST_APPLESS_MAIN(EnlargeBlocksTest)
#include "tst_enlargeblocks.moc"
