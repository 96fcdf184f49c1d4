/*
 * Tests styler::MakeVertex and styler::GradientFillRect, which fills a rectangle on a QImage with
 * a two-colour gradient, either across (mode H) or down (mode V). MakeVertex packs a position and
 * a colour into a platform::TriVertex, scaling each channel by 256 into a signed 16-bit field with
 * alpha 0. The fill tests draw on a magenta image from Filled, so any pixel the fill leaves alone
 * still reads kMagenta.
 */
#include <QtTest/QtTest>

#include "stylerbutton/draw/GradientFillRect.h"
#include "tests/common/PixelProbe.h"

using probe::Filled;
using probe::kMagenta;
using probe::PixelAt;
using platform::ColourValue;
using platform::RGB;

class GradientFillRectTest : public QObject {
    Q_OBJECT

private slots:
    void makeVertex_data()
    {
        QTest::addColumn<ColourValue>("colour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // channel × 256 in a signed 16-bit field: 255 → 0xFF00 → −256
        QTest::newRow("white is -256 in every field") << RGB(255, 255, 255) << -256 << -256 << -256;
        QTest::newRow("black is 0") << RGB(0, 0, 0) << 0 << 0 << 0;
        // Blue 1 gives 1 × 256 = 256 and green 127 gives 32512, both within 32767; only channels
        // of 128 and above turn negative.
        QTest::newRow("128 wraps to -32768, 127 stays") << RGB(128, 127, 1) << -32768 << 32512 << 256;
        QTest::newRow("top byte ignored") << ColourValue(0x80000000 | RGB(0, 0, 255)) << 0 << 0 << -256;
    }
    void makeVertex()
    {
        QFETCH(ColourValue, colour);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // The position passes through unchanged, negative x included.
        const platform::TriVertex v = styler::MakeVertex(-3, 7, colour);
        QCOMPARE(v.x, -3);
        QCOMPARE(v.y, 7);
        QCOMPARE(int(v.Red), red);
        QCOMPARE(int(v.Green), green);
        QCOMPARE(int(v.Blue), blue);
        QCOMPARE(int(v.Alpha), 0);
    }

    // Probes on a 12 × 8 magenta image, rectangle (2,1)-(6,4): right column 6 and
    // bottom row 4 are excluded.
    void fill_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<ColourValue>("expected");
        const ColourValue c1 = RGB(0, 0, 0);
        QTest::newRow("H: left edge is Colour1") << uint(platform::GRADIENT_FILL_RECT_H) << QPoint(2, 3) << c1;
        QTest::newRow("V: top edge is Colour1") << uint(platform::GRADIENT_FILL_RECT_V) << QPoint(5, 1) << c1;
        QTest::newRow("H: right column excluded") << uint(platform::GRADIENT_FILL_RECT_H) << QPoint(6, 1) << kMagenta;
        QTest::newRow("V: bottom row excluded") << uint(platform::GRADIENT_FILL_RECT_V) << QPoint(2, 4) << kMagenta;
        QTest::newRow("just left untouched") << uint(platform::GRADIENT_FILL_RECT_H) << QPoint(1, 1) << kMagenta;
        QTest::newRow("just above untouched") << uint(platform::GRADIENT_FILL_RECT_V) << QPoint(2, 0) << kMagenta;
    }
    void fill()
    {
        QFETCH(uint, mode);
        QFETCH(QPoint, probe);
        QFETCH(ColourValue, expected);
        QImage image = Filled(12, 8);
        // The braces give left, top, right and bottom, so the filled pixels are x 2..5 and y 1..3.
        styler::GradientFillRect(&image, {2, 1, 6, 4}, mode, RGB(0, 0, 0), RGB(255, 255, 255));
        QCOMPARE(PixelAt(image, probe.x(), probe.y()), expected);
    }

    // Mode H is constant down each column and brightens to the right; mode V the
    // same turned a quarter.
    void blendDirection()
    {
        QImage h = Filled(12, 8), v = Filled(12, 8);
        styler::GradientFillRect(&h, {0, 0, 8, 4}, platform::GRADIENT_FILL_RECT_H, RGB(0, 0, 0), RGB(255, 255, 255));
        styler::GradientFillRect(&v, {0, 0, 8, 4}, platform::GRADIENT_FILL_RECT_V, RGB(0, 0, 0), RGB(255, 255, 255));
        // Equal pixels at the top and bottom of column 5 show that H does not vary down a column,
        // and red rising from column 0 to column 7 shows the blend runs left to right.
        QCOMPARE(PixelAt(h, 5, 0), PixelAt(h, 5, 3));
        QVERIFY(qRed(h.pixel(7, 0)) > qRed(h.pixel(0, 0)));
        QCOMPARE(PixelAt(v, 0, 2), PixelAt(v, 7, 2));
        QVERIFY(qRed(v.pixel(0, 3)) > qRed(v.pixel(0, 0)));
    }

    // Degenerate input: nothing to draw on, an inverted rectangle or an unknown mode.
    void degenerateDrawsNothing()
    {
        // A null target has nothing to draw on, and the call returns no result to check.
        styler::GradientFillRect(nullptr, {0, 0, 4, 4}, 0, RGB(0, 0, 0), RGB(255, 255, 255));
        QImage image = Filled(12, 8);
        // Left 6 exceeds right 2 and top 4 exceeds bottom 1, so the rectangle is inverted on both
        // axes.
        styler::GradientFillRect(&image, {6, 4, 2, 1}, platform::GRADIENT_FILL_RECT_H, 0, 0);
        styler::GradientFillRect(&image, {0, 0, 4, 4}, 7, 0, 0);
        // Neither draw may change any pixel from what Filled produced.
        QCOMPARE(image, Filled(12, 8));
    }
};

QTEST_APPLESS_MAIN(GradientFillRectTest)
#include "tst_gradientfillrect.moc"
