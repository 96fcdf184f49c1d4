/*
 * Checks the rounded-rectangle outline drawn by RoundRect and the region built by
 * CreateRoundRectRgn against fixed pixel probes, against bounds and symmetry rules, and against
 * each other. Both take left, top, right and bottom with right and bottom exclusive, so the last
 * pixel drawn sits at right − 1, bottom − 1. Images come from probe::Fixture, and any pixel not
 * equal to kSentinel counts as drawn. The helpers turn an image into the region of its drawn
 * pixels and a region into its rim, so the outline and the region can be compared as shapes.
 */
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

// The outline colour; a probed pixel counts as set only when it equals kPen exactly.
constexpr ColourValue kPen = RGB(0, 0, 0);

// setCoords stores right and bottom as given, so right() and bottom() hand back the exclusive
// edges unchanged: Ltrb(1, 1, 11, 7) passes 11 and 7 straight to RoundRect.
QRect Ltrb(int l, int t, int r, int b)
{
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

// The pixels the outline set, as a region.
QRegion Drawn(const QImage& image)
{
    // Each drawn pixel is added as its own 1 × 1 rectangle and QRegion merges them, so the result
    // compares with any other region by xor however it was built.
    QRegion drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (probe::PixelAt(image, x, y) != kSentinel)
                drawn += QRect(x, y, 1, 1);
    return drawn;
}

// Pixels of the region with a neighbour above, below, left or right outside it.
QRegion Rim(const QRegion& region)
{
    // region.translated(1, 0) holds a point exactly when that point's left neighbour is in region,
    // so the four-way intersection is the set of pixels whose four neighbours are all inside, and
    // subtracting it leaves the rim. For a 3 × 3 square only the centre survives the intersection,
    // so the rim is the other 8 pixels.
    return region - (region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1)
                     & region.translated(0, -1));
}

} // namespace

class RoundRectTest : public QObject {
    Q_OBJECT
private slots:
    void outlineProbes_data();
    void outlineProbes();
    void outlineExtentsAndSymmetry_data();
    void outlineExtentsAndSymmetry();
    void degenerateOutlinesStayInside_data();
    void degenerateOutlinesStayInside();
    void regionProbes_data();
    void regionProbes();
    void outlineIsTheRimOfTheRegion_data();
    void outlineIsTheRimOfTheRegion();
    void regionIsFewBands();
};

void RoundRectTest::outlineProbes_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("ellipse");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("set");

    // Columns 1 to 10 and rows 1 to 6, so the far corner probed is (10, 6) and column 11 and row 7
    // must stay clear.
    const QRect square = Ltrb(1, 1, 11, 7);
    QTest::newRow("R 1: top-left corner drawn (square)") << square << 1 << QPoint(1, 1) << true;
    QTest::newRow("R 1: bottom-right corner at r-1, b-1") << square << 1 << QPoint(10, 6) << true;
    QTest::newRow("R 1: column r is outside") << square << 1 << QPoint(11, 6) << false;
    QTest::newRow("R 1: row b is outside") << square << 1 << QPoint(10, 7) << false;
    QTest::newRow("R 1: interior untouched") << square << 1 << QPoint(5, 3) << false;
    QTest::newRow("R 0: square as well") << square << 0 << QPoint(1, 6) << true;
    // Drawn from the image's own corner: at R 5 only the corner pixel is cut, at R 8 two pixels
    // along the top, with the arc stepping in one column on row 1.
    const QRect all = Ltrb(0, 0, 12, 8);
    QTest::newRow("R 5: corner pixel cut") << all << 5 << QPoint(0, 0) << false;
    QTest::newRow("R 5: top edge starts one in") << all << 5 << QPoint(1, 0) << true;
    QTest::newRow("R 5: left edge starts one down") << all << 5 << QPoint(0, 1) << true;
    QTest::newRow("R 5: bottom-right corner cut") << all << 5 << QPoint(11, 7) << false;
    QTest::newRow("R 5: bottom edge ends one in") << all << 5 << QPoint(10, 7) << true;
    QTest::newRow("R 5: interior untouched") << all << 5 << QPoint(6, 4) << false;
    QTest::newRow("R 8: corner cut two deep") << all << 8 << QPoint(1, 0) << false;
    QTest::newRow("R 8: top edge starts two in") << all << 8 << QPoint(2, 0) << true;
    QTest::newRow("R 8: arc steps in on row 1") << all << 8 << QPoint(1, 1) << true;
    QTest::newRow("R 8: inside the arc untouched") << all << 8 << QPoint(2, 1) << false;
}

void RoundRectTest::outlineProbes()
{
    QFETCH(QRect, rect);
    QFETCH(int, ellipse);
    QFETCH(QPoint, at);
    QFETCH(bool, set);
    QImage image = probe::Fixture();
    // The same value goes to both ellipse axes, so every probe describes a circular corner.
    RoundRect(image, rect.left(), rect.top(), rect.right(), rect.bottom(), ellipse, ellipse, kPen);
    QCOMPARE(probe::PixelAt(image, at.x(), at.y()) == kPen, set);
}

void RoundRectTest::outlineExtentsAndSymmetry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("ellipse");
    QTest::newRow("75 x 25, R 8") << QSize(75, 25) << QSize(8, 8);
    QTest::newRow("75 x 25, R 5 (the default)") << QSize(75, 25) << QSize(5, 5);
    QTest::newRow("even sizes, R 7") << QSize(40, 20) << QSize(7, 7);
    QTest::newRow("wide flat ellipse") << QSize(30, 16) << QSize(20, 6);
    // An ellipse of 100 on a 12 × 8 rectangle must still keep the outline inside the rectangle and
    // symmetric.
    QTest::newRow("ellipse larger than the rectangle") << QSize(12, 8) << QSize(100, 100);
}

// Drawn on an image exactly one pixel larger each way than the outline may reach,
// so that anything past r-1 or b-1 shows in the last column or row.
void RoundRectTest::outlineExtentsAndSymmetry()
{
    QFETCH(QSize, size);
    QFETCH(QSize, ellipse);
    QImage image = probe::Fixture(size.width() + 1, size.height() + 1);
    RoundRect(image, 0, 0, size.width(), size.height(), ellipse.width(), ellipse.height(), kPen);
    // The comparison image is cut back to the outline's own extent, so the spare column and row
    // cannot break the mirror checks.
    const QImage outline = image.copy(0, 0, size.width(), size.height());
    QCOMPARE(Drawn(image).boundingRect(), QRect(QPoint(0, 0), size));
    QCOMPARE(outline.mirrored(true, false), outline);   // all four corners alike
    QCOMPARE(outline.mirrored(false, true), outline);
    QCOMPARE(probe::PixelAt(image, size.width() / 2, size.height() / 2), kSentinel);   // interior untouched
}

void RoundRectTest::degenerateOutlinesStayInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("ellipse");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1 x 1 is one pixel") << Ltrb(3, 3, 4, 4) << 5 << 1;
    QTest::newRow("2 x 2 is four pixels") << Ltrb(3, 3, 5, 5) << 5 << 4;
    QTest::newRow("one column") << Ltrb(3, 1, 4, 6) << 5 << 5;
    // Zero-width and inverted rectangles are expected to draw nothing rather than being swapped
    // into order.
    QTest::newRow("zero width draws nothing") << Ltrb(3, 3, 3, 6) << 5 << 0;
    QTest::newRow("inverted draws nothing") << Ltrb(9, 6, 2, 1) << 5 << 0;
    QTest::newRow("off the image draws nothing") << Ltrb(-20, -20, -10, -10) << 5 << 0;
    // The left edge at −5 and the right edge near INT_MAX lie off the image, so the 12 expected
    // pixels are only the part of the outline that lands on the default fixture.
    QTest::newRow("clipped huge: only the visible edges") << Ltrb(-5, 2, INT_MAX, 100) << 5 << 12;
    // The width INT_MAX − INT_MIN does not fit in an int; the expected outcome is still no pixel
    // on the fixture.
    QTest::newRow("extreme coordinates") << Ltrb(INT_MIN, INT_MIN, INT_MAX, INT_MAX) << INT_MAX << 0;
}

void RoundRectTest::degenerateOutlinesStayInside()
{
    QFETCH(QRect, rect);
    QFETCH(int, ellipse);
    QFETCH(int, pixels);
    QImage image = probe::Fixture();
    RoundRect(image, rect.left(), rect.top(), rect.right(), rect.bottom(), ellipse, ellipse, kPen);
    QCOMPARE(probe::CountOther(image, kSentinel), pixels);
}

void RoundRectTest::regionProbes_data()
{
    QTest::addColumn<int>("ellipse");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    // The paint cycle's region of a 75 x 25 button with corner size 8: ellipse 7.
    QTest::newRow("7: top-left corner excluded") << 7 << QPoint(0, 0) << false;
    QTest::newRow("7: top-right corner excluded") << 7 << QPoint(74, 0) << false;
    QTest::newRow("7: bottom-left corner excluded") << 7 << QPoint(0, 24) << false;
    QTest::newRow("7: bottom-right corner excluded") << 7 << QPoint(74, 24) << false;
    QTest::newRow("7: top edge middle included") << 7 << QPoint(37, 0) << true;
    QTest::newRow("7: left edge middle included") << 7 << QPoint(0, 12) << true;
    QTest::newRow("7: right edge middle included") << 7 << QPoint(74, 12) << true;
    QTest::newRow("7: just inside the arc") << 7 << QPoint(2, 1) << true;
    QTest::newRow("7: column 75 is outside") << 7 << QPoint(75, 12) << false;
    // Ellipse 0 and ellipse 1 both keep the corner pixel, so both give a plain rectangle.
    QTest::newRow("0: plain rectangle keeps its corner") << 0 << QPoint(0, 0) << true;
    QTest::newRow("0: plain rectangle, far corner") << 0 << QPoint(74, 24) << true;
    QTest::newRow("0: row 25 is outside") << 0 << QPoint(74, 25) << false;
    QTest::newRow("1: still a plain rectangle") << 1 << QPoint(74, 0) << true;
}

void RoundRectTest::regionProbes()
{
    QFETCH(int, ellipse);
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    const QRegion region = CreateRoundRectRgn(0, 0, 75, 25, ellipse, ellipse);
    QCOMPARE(region.contains(at), inside);
    // Whatever the ellipse, the bounding rectangle is the whole 75 × 25 box: right 75 is
    // exclusive, so columns 0 to 74.
    QCOMPARE(region.boundingRect(), QRect(0, 0, 75, 25));
}

void RoundRectTest::outlineIsTheRimOfTheRegion_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("ellipse");
    QTest::newRow("75 x 25, 7") << Ltrb(0, 0, 75, 25) << 7;
    QTest::newRow("offset 20 x 12, 5") << Ltrb(3, 2, 23, 14) << 5;
    QTest::newRow("square corners") << Ltrb(1, 1, 9, 6) << 1;
    // An ellipse of 40 is larger than both sides of the 16 × 10 rectangle, so the corner arcs take
    // up whole sides.
    QTest::newRow("ellipse as large as the rectangle") << Ltrb(0, 0, 16, 10) << 40;
}

// The window region and the outline are one shape: the outline is its rim.
void RoundRectTest::outlineIsTheRimOfTheRegion()
{
    QFETCH(QRect, rect);
    QFETCH(int, ellipse);
    // Two spare columns and rows past the last pixel the outline may reach, so any overshoot shows
    // up in Drawn.
    QImage image = probe::Fixture(rect.right() + 2, rect.bottom() + 2);
    RoundRect(image, rect.left(), rect.top(), rect.right(), rect.bottom(), ellipse, ellipse, kPen);
    const QRegion region = CreateRoundRectRgn(rect.left(), rect.top(), rect.right(), rect.bottom(), ellipse, ellipse);
    // The xor holds the pixels drawn but not on the rim and the rim pixels not drawn; empty means
    // the two shapes agree pixel for pixel, and on failure the leftover region is printed.
    const QRegion difference = Drawn(image).xored(Rim(region));
    QVERIFY2(difference.isEmpty(), qPrintable(QDebug::toString(difference)));
}

void RoundRectTest::regionIsFewBands()
{
    // A row per distinct corner cut at top and bottom, and one rectangle between.
    const QRegion region = CreateRoundRectRgn(0, 0, 153, 98, 7, 7);
    // With ellipse 7 the corner cuts touch only a few rows at top and bottom, so 7 rectangles is
    // the most the expected shape needs; the actual count is printed on failure.
    QVERIFY2(region.rectCount() <= 7, qPrintable(QString::number(region.rectCount())));
    // Ellipse 0 is a plain rectangle: exactly one rectangle.
    QCOMPARE(CreateRoundRectRgn(0, 0, 75, 25, 0, 0).rectCount(), 1);
    // Zero width and an inverted rectangle both give an empty region, just as the outline draws
    // nothing for them.
    QVERIFY(CreateRoundRectRgn(5, 5, 5, 9, 3, 3).isEmpty());
    QVERIFY(CreateRoundRectRgn(9, 9, 2, 2, 3, 3).isEmpty());
}

QTEST_GUILESS_MAIN(RoundRectTest)
#include "tst_roundrect.moc"
