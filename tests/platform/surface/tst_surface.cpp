/*
 * Checks Surface, a drawable image with a handle, back and fore colours, a shared font object and
 * a print position. Drawing goes from CurrentX, CurrentY and the colours into Image():
 * SetBackColor and Cls repaint the whole image, PSet rounds its coordinates and writes one pixel,
 * Print draws only glyph coverage and moves the position to the next line, and TextWidth and
 * TextHeight measure with the current font. Most tests start from SentinelSurface, so every drawn
 * pixel is found by comparing against kSentinel.
 */
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/surface/Surface.h"
#include "platform/base/SystemColours.h"

using namespace platform;
using probe::kSentinel;

namespace {

// Two ideographs; at 9 pt each is 12 pixels wide, which the width checks rely on.
const QString kCaption = QStringLiteral(u"解析");

// A surface of w × h cleared to the sentinel, with the caption font of the main window.
std::unique_ptr<Surface> SentinelSurface(int w = 60, int h = 30)
{
    auto surface = std::make_unique<Surface>(w, h);
    // Setting the back colour repaints every pixel, so this clears the new surface to the
    // sentinel.
    surface->SetBackColor(kSentinel);
    // The 9 pt size here gives the 24-pixel caption width checked in fontChangedInPlaceIsSeen.
    surface->SetFont(MakeFont(QStringLiteral(u"微软雅黑"), 9, 400, 134));
    surface->SetForeColor(RGB(0, 0, 0));
    return surface;
}

// The smallest rectangle holding every pixel that is not the sentinel.
QRect Ink(const QImage& image)
{
    // Starts as an empty rectangle and stays empty when nothing but the sentinel is found.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (probe::PixelAt(image, x, y) != kSentinel)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsANewButton();
    void backColorErasesEverything();
    void clsClearsToBackColor();
    void pset_data();
    void pset();
    void psetLeavesCopiesAlone();
    void resizeKeepsTheHandle();
    void printDrawsOnlyGlyphs();
    void printClipsAndSurvivesFarPositions_data();
    void printClipsAndSurvivesFarPositions();
    void printIsRepeatable();
    void printInAHugeFont();
    void textExtents_data();
    void textExtents();
    void fontChangedInPlaceIsSeen();
    void noFontKeepsTheFont();
    void windowRegionIsHandedOn();
};

void SurfaceTest::startsAsANewButton()
{
    Surface surface;
    // A default surface is 153 × 98 with button colours and the default font.
    QCOMPARE(surface.ScaleWidth(), 153);
    QCOMPARE(surface.ScaleHeight(), 98);
    QCOMPARE(surface.BackColor(), SystemColours::ButtonFace);
    QCOMPARE(surface.ForeColor(), SystemColours::ButtonText);
    QCOMPARE(surface.Font()->Name, QStringLiteral("Tahoma"));
    QCOMPARE(surface.Font()->Size, 8.25);
    QCOMPARE(surface.Font()->Weight, 400);
    QCOMPARE(surface.Font()->Charset, 0);
    QCOMPARE(probe::CountOther(surface.Image(), SystemColours::ButtonFace), 0);
    QVERIFY(surface.hDC() != 0);
    QCOMPARE(ImageOf(surface.hDC()), &surface.Image());
}

void SurfaceTest::backColorErasesEverything()
{
    Surface surface(12, 8);
    surface.PSet(3, 3, RGB(1, 2, 3));
    surface.SetBackColor(RGB(9, 8, 7));
    // Changing the back colour wipes the pixel drawn before it.
    QCOMPARE(probe::CountOther(surface.Image(), RGB(9, 8, 7)), 0);
}

void SurfaceTest::clsClearsToBackColor()
{
    Surface surface(12, 8);
    surface.SetBackColor(RGB(9, 8, 7));
    surface.PSet(3, 3, RGB(1, 2, 3));
    surface.CurrentX = 5;
    surface.Cls();
    QCOMPARE(probe::CountOther(surface.Image(), RGB(9, 8, 7)), 0);
    // Cls also sends CurrentX back to 0.
    QCOMPARE(surface.CurrentX, 0.0);
}

void SurfaceTest::pset_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("changed");   // (-1, -1): nothing may change
    QTest::newRow("inside") << 3.0 << 2.0 << QPoint(3, 2);
    QTest::newRow("top-left corner") << 0.0 << 0.0 << QPoint(0, 0);
    QTest::newRow("bottom-right corner") << 11.0 << 7.0 << QPoint(11, 7);
    // Halves round to even: 2.5 goes to 2, 3.5 to 4.
    QTest::newRow("2.5 goes to the even 2") << 2.5 << 1.0 << QPoint(2, 1);
    QTest::newRow("3.5 goes to the even 4") << 3.5 << 1.0 << QPoint(4, 1);
    QTest::newRow("left of the surface") << -1.0 << 2.0 << QPoint(-1, -1);
    QTest::newRow("column W is outside") << 12.0 << 2.0 << QPoint(-1, -1);
    QTest::newRow("row H is outside") << 3.0 << 8.0 << QPoint(-1, -1);
    // -0.5 rounds to zero, so it lands in column 0.
    QTest::newRow("-0.5 rounds to 0, inside") << -0.5 << 0.0 << QPoint(0, 0);
    QTest::newRow("not a number") << qQNaN() << 1.0 << QPoint(-1, -1);
    // Coordinates past the int range, 1e12, 3e9 or -3e9, leave every pixel as it was.
    QTest::newRow("beyond any pixel index") << 1e12 << 1.0 << QPoint(-1, -1);
    QTest::newRow("whole, but past the int range") << 3e9 << 1.0 << QPoint(-1, -1);
    QTest::newRow("whole, far below zero") << -3e9 << 1.0 << QPoint(-1, -1);
    QTest::newRow("-0 is column 0") << -0.0 << 2.0 << QPoint(0, 2);
    QTest::newRow("11.4 rounds to the last column") << 11.4 << 7.0 << QPoint(11, 7);
    // 11.5 rounds to the even 12, which equals the width and so lies outside.
    QTest::newRow("11.5 rounds to 12, outside") << 11.5 << 7.0 << QPoint(-1, -1);
    QTest::newRow("y not a number") << 3.0 << qQNaN() << QPoint(-1, -1);
}

void SurfaceTest::pset()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, changed);
    auto surface = SentinelSurface(12, 8);
    surface->PSet(x, y, RGB(1, 2, 3));
    if (changed == QPoint(-1, -1)) {
        // Nothing drawn means no pixel differs from the sentinel.
        QCOMPARE(probe::CountOther(surface->Image(), kSentinel), 0);
        return;
    }
    QCOMPARE(probe::PixelAt(surface->Image(), changed.x(), changed.y()), RGB(1, 2, 3));
    // Exactly one pixel changed: the expected one.
    QCOMPARE(probe::CountOther(surface->Image(), kSentinel), 1);
}

// PSet writes straight into the row; a copy of the image taken before must keep
// its own pixels all the same.
void SurfaceTest::psetLeavesCopiesAlone()
{
    auto surface = SentinelSurface(12, 8);
    // A QImage copy of the surface's pixels taken before drawing.
    const QImage before = surface->Image();
    surface->PSet(4, 5, RGB(1, 2, 3));
    QCOMPARE(probe::CountOther(before, kSentinel), 0);
    QCOMPARE(probe::PixelAt(surface->Image(), 4, 5), RGB(1, 2, 3));
}

void SurfaceTest::resizeKeepsTheHandle()
{
    Surface surface(12, 8);
    // The handle is captured before the resize.
    const Hdc dc = surface.hDC();
    surface.SetBackColor(RGB(5, 5, 5));
    surface.Resize(30, 20);
    QCOMPARE(surface.hDC(), dc);
    QCOMPARE(ImageOf(dc), &surface.Image());
    QCOMPARE(ImageOf(dc)->size(), QSize(30, 20));
    // The resized image is filled with the current back colour, not left blank.
    QCOMPARE(probe::CountOther(surface.Image(), RGB(5, 5, 5)), 0);
    surface.Resize(0, -3);   // a collapsed control: nothing to draw on, nothing breaks
    QCOMPARE(surface.ScaleWidth(), 0);
    // Drawing on a 0 × 0 surface has no assertion; it only has to return.
    surface.PSet(0, 0, RGB(1, 1, 1));
    surface.Print(kCaption);
}

void SurfaceTest::printDrawsOnlyGlyphs()
{
    auto surface = SentinelSurface();
    // Measured before printing, since Print moves the position.
    const double width = surface->TextWidth(kCaption), height = surface->TextHeight(kCaption);
    surface->CurrentX = 10;
    surface->CurrentY = 5;
    surface->Print(kCaption);
    const QImage& image = surface->Image();
    const QRect ink = Ink(image);
    // Glyphs stay near their box (antialiasing may reach a pixel further).
    QVERIFY2(QRect(9, 4, int(width) + 2, int(height) + 2).contains(ink), qPrintable(QDebug::toString(ink)));
    // Lower bounds rule out a tiny or clipped rendering: ink wider than half the text and taller
    // than a third of it.
    QVERIFY(ink.width() > width / 2 && ink.height() > height / 3);
    // Between the strokes the sentinel shows: no background box was drawn.
    int between = 0, solid = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            between += probe::PixelAt(image, x, y) == kSentinel;
            solid += probe::PixelAt(image, x, y) == RGB(0, 0, 0);
        }
    // More than a quarter of the ink box must still be sentinel.
    QVERIFY2(between > ink.width() * ink.height() / 4, qPrintable(QString::number(between)));
    QVERIFY(solid > 0);   // fully covered stroke pixels take the pen colour exactly
    // (0, 0) lies outside the text box that starts at (10, 5).
    QCOMPARE(probe::PixelAt(image, 0, 0), kSentinel);
    QCOMPARE(surface->CurrentX, 0.0);   // the print position moves to the next line
    // CurrentY advances by one line height from 5.
    QCOMPARE(surface->CurrentY, 5 + height);
}

void SurfaceTest::printClipsAndSurvivesFarPositions_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("visible");
    // At -10 part of the 24-pixel caption still lies on the surface; at x 60, the surface width,
    // none does.
    QTest::newRow("half off the left edge") << -10.0 << 5.0 << true;
    QTest::newRow("half off the bottom") << 10.0 << 25.0 << true;
    QTest::newRow("wholly right of the surface") << 60.0 << 5.0 << false;
    // Far, out-of-range and NaN positions draw nothing and must not stop the test.
    QTest::newRow("far negative") << -2.0e9 << -2.0e9 << false;
    QTest::newRow("beyond the int range") << 1.0e15 << 5.0 << false;
    QTest::newRow("not a number") << qQNaN() << 5.0 << false;
}

void SurfaceTest::printClipsAndSurvivesFarPositions()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, visible);
    auto surface = SentinelSurface();
    surface->CurrentX = x;
    surface->CurrentY = y;
    surface->Print(kCaption);
    // Visible exactly when some pixel differs from the sentinel.
    QCOMPARE(probe::CountOther(surface->Image(), kSentinel) > 0, visible);
}

void SurfaceTest::printIsRepeatable()
{
    // The second print comes from the cached glyphs: it must match a fresh one.
    auto first = SentinelSurface();
    first->CurrentX = 4;
    first->Print(kCaption);
    auto second = SentinelSurface();
    // Printing other text first fills the glyph cache; SetBackColor then wipes its pixels so the
    // two images can be compared.
    second->Print(QStringLiteral("other text"));
    second->SetBackColor(kSentinel);
    second->CurrentX = 4;
    // CurrentY is reset because the first Print moved it down a line.
    second->CurrentY = 0;
    second->Print(kCaption);
    // The images must be equal pixel for pixel.
    QCOMPARE(second->Image(), first->Image());
}

void SurfaceTest::printInAHugeFont()
{
    // Too big for a cached glyph mask: only the visible part is rendered.
    auto surface = SentinelSurface(400, 400);
    // 700 pt gives a caption wider than 1000 pixels, more than a cached mask holds.
    surface->SetFont(MakeFont(QStringLiteral("Tahoma"), 700));
    QVERIFY(surface->TextWidth(kCaption) > 1000);
    surface->CurrentX = -100;
    surface->CurrentY = -100;
    // From (-100, -100) most of the glyphs lie off the surface; some ink must still appear.
    surface->Print(kCaption);
    QVERIFY(probe::CountOther(surface->Image(), kSentinel) > 0);
}

void SurfaceTest::textExtents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oneLine");   // the widest line
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << kCaption << kCaption << 1;
    QTest::newRow("LF") << QStringLiteral(u"解析\nA") << kCaption << 2;
    // CR LF counts as one break, while a lone CR breaks a line on its own.
    QTest::newRow("CR LF counts once") << QStringLiteral(u"A\r\n解析") << kCaption << 2;
    QTest::newRow("CR") << QStringLiteral(u"A\r解析\rB") << kCaption << 3;
    // Empty text measures as one empty line: same width as empty, height of one line.
    QTest::newRow("empty text is one empty line") << QString() << QString() << 1;
}

void SurfaceTest::textExtents()
{
    QFETCH(QString, text);
    QFETCH(QString, oneLine);
    QFETCH(int, lines);
    auto surface = SentinelSurface();
    const double lineHeight = surface->TextHeight(QStringLiteral("A"));
    QVERIFY(lineHeight > 0);
    QCOMPARE(surface->TextWidth(text), surface->TextWidth(oneLine));
    // Height is line height times lines, e.g. three for "A CR caption CR B".
    QCOMPARE(surface->TextHeight(text), lineHeight * lines);
    // Widths come out in whole pixels.
    QCOMPARE(std::round(surface->TextWidth(text)), surface->TextWidth(text));   // whole pixels
}

void SurfaceTest::fontChangedInPlaceIsSeen()
{
    auto surface = SentinelSurface();
    const double at9 = surface->TextWidth(kCaption);
    QCOMPARE(at9, 24.0);   // two 12-pixel ideographs at 9 pt
    surface->Font()->Size = 18;   // the button and its surface share the object
    // 18 pt doubles the width to 48 without a SetFont call, so measuring reads the shared font
    // object each time.
    QCOMPARE(surface->TextWidth(kCaption), 48.0);
}

void SurfaceTest::noFontKeepsTheFont()
{
    auto surface = SentinelSurface();
    const FontRef before = surface->Font();
    // A null font is ignored and the current font kept.
    surface->SetFont(nullptr);
    QCOMPARE(surface->Font(), before);
}

void SurfaceTest::windowRegionIsHandedOn()
{
    Surface surface(12, 8);
    QRegion handed;
    bool redraw = false;
    int calls = 0;
    // The callback receives the region and the redraw flag given to SetWindowRgn.
    surface.onWindowRegion = [&](const QRegion& r, bool d) {
        handed = r;
        redraw = d;
        ++calls;
    };
    const QRegion region(QRect(0, 0, 12, 8));
    surface.SetWindowRgn(region, true);
    // SetWindowRgn calls the callback exactly once and keeps the region for WindowRegion.
    QCOMPARE(calls, 1);
    QCOMPARE(handed, region);
    QVERIFY(redraw);
    QCOMPARE(surface.WindowRegion(), region);
}

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
