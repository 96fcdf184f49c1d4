// The three theme recipes: where each band, block, strip and outline lands for the
// sizes where rounding ties decide it, and the colours of every look.
#include <QtTest/QtTest>

#include "tests/stylerbutton/ButtonFixture.h"
#include "stylerbutton/paint/Theme1Colours.h"
#include "stylerbutton/paint/Theme2Colours.h"
#include "stylerbutton/paint/Theme3Colours.h"

using namespace buttontest;
namespace T1 = styler::paint::Theme1;
namespace T2 = styler::paint::Theme2;
namespace T3 = styler::paint::Theme3;

namespace {

const QColor kWhite(255, 255, 255);

enum Look { Disabled, Base, Hover, Focused, Pressed };

// A face with no caption and no icon, so that every probe sees the recipe alone.
struct ThemeFixture : Fixture {
    ThemeFixture(int theme, int w, int h, Look look = Base) : Fixture(w, h)
    {
        button.SetCaption(QString());
        button.SetTheme(theme);
        button.SetEnabled(look != Disabled);
        Flags(look == Hover, look == Focused || look == Pressed, look == Pressed);
        PaintOnSentinel();
    }
    QColor At(int x, int y) const { return PixelAt(button, x, y); }
};

} // namespace

Q_DECLARE_METATYPE(Look)

class ButtonThemesTest : public QObject {
    Q_OBJECT

private slots:
    void theme1Bands_data();
    void theme1Bands();
    void theme1Blocks_data();
    void theme1Blocks();
    void theme1EnablingKeepsDisabledColumns();
    void theme1Colours_data();
    void theme1Colours();
    void theme2BandBoundary_data();
    void theme2BandBoundary();
    void theme2Frame();
    void theme2Colours_data();
    void theme2Colours();
    void theme3Extents_data();
    void theme3Extents();
    void theme3Colours_data();
    void theme3Colours();
    void theme3Disabled();
};

// Rows of the upper band, the middle band and the blocks.
void ButtonThemesTest::theme1Bands_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("middle");   // first row of the middle band, I(H/2)
    QTest::addColumn<int>("blocks");   // first row of the blocks, I(H - H/3)
    QTest::newRow("100x30") << 100 << 30 << 15 << 20;
    QTest::newRow("75x25: I(12.5) = 12") << 75 << 25 << 12 << 17;
    QTest::newRow("74x24") << 74 << 24 << 12 << 16;
    QTest::newRow("78x26: I(17.33) = 17") << 78 << 26 << 13 << 17;
}

void ButtonThemesTest::theme1Bands()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, middle);
    QFETCH(int, blocks);
    const ThemeFixture f(1, w, h);
    QCOMPARE(f.At(1, 0), ToQColor(T1::Base.P));            // upper band's top row
    QVERIFY(f.At(1, middle - 1) != ToQColor(T1::Base.Q));  // still the upper band
    QCOMPARE(f.At(1, middle), ToQColor(T1::Base.Q));       // middle band's top row
    QVERIFY(f.At(1, blocks - 1) != ToQColor(T1::Base.T));  // middle band's last row stops short of T
    QCOMPARE(f.At(1, blocks), ToQColor(T1::Base.T));       // blocks start with T
    QVERIFY(f.At(1, h - 1) != ToQColor(kMagenta));         // and reach the last row
}

// In the bottom row blocks 2 and 3 are one flat colour c; block 1 runs from K
// towards it and block 4 from it towards K, so c starts exactly at the second
// block and ends at the fourth block's first column.
void ButtonThemesTest::theme1Blocks_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("second");     // start of block 2, I(W/4)
    QTest::addColumn<int>("fourth");     // start of block 4, I(W - W/4 - 1)
    QTest::addColumn<int>("lastColumn");   // last column the blocks paint
    QTest::newRow("100x30: 25 wide, last column unpainted") << 100 << 30 << 25 << 74 << 98;
    QTest::newRow("75x25: I(18.75) = 19 wide") << 75 << 25 << 19 << 55 << 73;
    QTest::newRow("74x24: I(18.5) = 18, two columns unpainted") << 74 << 24 << 18 << 54 << 71;
    QTest::newRow("78x26: I(19.5) = 20, whole width") << 78 << 26 << 20 << 58 << 77;
}

void ButtonThemesTest::theme1Blocks()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, second);
    QFETCH(int, fourth);
    QFETCH(int, lastColumn);
    const ThemeFixture f(1, w, h);
    const int bottom = h - 1;
    const QColor flat = f.At(second, bottom);
    QVERIFY(f.At(second - 1, bottom) != flat);   // block 1's last column is one step short
    for (int x = second; x <= fourth; ++x)
        QCOMPARE(f.At(x, bottom), flat);          // blocks 2 and 3 meet or overlap, no gap
    QVERIFY(f.At(fourth + 1, bottom) != flat);   // block 4 turns towards K
    QVERIFY(f.At(lastColumn, bottom) != ToQColor(kMagenta));
    for (int x = lastColumn + 1; x < w; ++x) {
        QCOMPARE(f.At(x, bottom), ToQColor(kMagenta));   // right of block 4: left as it was
        QVERIFY(f.At(x, 0) != ToQColor(kMagenta));       // while the bands span the whole width
    }
}

// Enabling repaints without a Cls: the columns the enabled blocks leave keep the
// pixels of the disabled look until the next paint request.
void ButtonThemesTest::theme1EnablingKeepsDisabledColumns()
{
    ThemeFixture f(1, 75, 25, Disabled);
    const QColor disabledThere = f.At(74, 20);
    QVERIFY(disabledThere != ToQColor(kMagenta));
    f.button.SetEnabled(true);
    QCOMPARE(f.At(74, 20), disabledThere);
    f.PaintOnSentinel();
    QCOMPARE(f.At(74, 20), ToQColor(kMagenta));
}

void ButtonThemesTest::theme1Colours_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QColor>("upperTop");
    QTest::addColumn<QColor>("middleTop");
    QTest::newRow("disabled") << Disabled << ToQColor(T1::Disabled::UpperTop) << ToQColor(T1::Disabled::LowerTop);
    QTest::newRow("base") << Base << ToQColor(T1::Base.P) << ToQColor(T1::Base.Q);
    QTest::newRow("hover") << Hover << ToQColor(T1::Hover.P) << ToQColor(T1::Hover.Q);
    QTest::newRow("focused") << Focused << ToQColor(T1::Focused.P) << ToQColor(T1::Focused.Q);
    QTest::newRow("pressed") << Pressed << ToQColor(T1::Pressed.P) << ToQColor(T1::Pressed.Q);
}

void ButtonThemesTest::theme1Colours()
{
    QFETCH(Look, look);
    QFETCH(QColor, upperTop);
    QFETCH(QColor, middleTop);
    const ThemeFixture f(1, 100, 30, look);
    QCOMPARE(f.At(50, 0), upperTop);
    QCOMPARE(f.At(50, 15), middleTop);
    if (look == Disabled)
        QVERIFY(f.At(99, 29) != ToQColor(kMagenta));   // the disabled look paints everything
    else
        QCOMPARE(f.At(50, 20), ToQColor(look == Base      ? T1::Base.T
                                        : look == Hover   ? T1::Hover.T
                                        : look == Focused ? T1::Focused.T
                                                          : T1::Pressed.T));
}

// The lower band starts at I(H/2 - 1): 11.5, 12 and 12.5 all give 12; 13.5 gives 14.
void ButtonThemesTest::theme2BandBoundary_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("lower");
    QTest::newRow("H 25") << 25 << 12;
    QTest::newRow("H 26") << 26 << 12;
    QTest::newRow("H 27") << 27 << 12;
    QTest::newRow("H 29") << 29 << 14;
}

void ButtonThemesTest::theme2BandBoundary()
{
    QFETCH(int, h);
    QFETCH(int, lower);
    const ThemeFixture f(2, 75, h);
    QCOMPARE(f.At(37, 3), ToQColor(T2::Base.A));           // upper band's first row
    QVERIFY(f.At(37, lower - 1) != ToQColor(T2::Base.C));  // upper band's last row
    QCOMPARE(f.At(37, lower), ToQColor(T2::Base.C));       // lower band's first row
    QVERIFY(f.At(37, h - 5) != kWhite);                    // lower band's last row
    QCOMPARE(f.At(37, h - 4), kWhite);                     // innermost outline below it
}

// 75 x 25: gradients in columns 3..70, outlines in 0..73, 1..72, 2..71, white
// corner pixels of the gradient area, last column and row white.
void ButtonThemesTest::theme2Frame()
{
    const ThemeFixture f(2, 75, 25);
    const QColor outline = ToQColor(T2::Outline), lowerTop = ToQColor(T2::Base.C);
    QCOMPARE(f.At(0, 12), outline);
    QCOMPARE(f.At(73, 12), outline);
    QCOMPARE(f.At(37, 0), outline);
    QCOMPARE(f.At(37, 23), outline);
    for (int x : {1, 2, 71, 72, 74})
        QCOMPARE(f.At(x, 12), kWhite);   // inner outlines and the last column
    QCOMPARE(f.At(3, 12), lowerTop);      // first gradient column
    QCOMPARE(f.At(70, 12), lowerTop);     // last gradient column
    for (QPoint p : {QPoint(3, 3), QPoint(70, 3), QPoint(3, 20), QPoint(70, 20), QPoint(37, 24), QPoint(74, 24)})
        QCOMPARE(f.At(p.x(), p.y()), kWhite);
    QVERIFY(f.At(4, 4) != kWhite);        // next to a white corner pixel: gradient
    QCOMPARE(ToQColor(f.button.Surface().BackColor()), kWhite);
}

void ButtonThemesTest::theme2Colours_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("c");
    QTest::newRow("disabled") << Disabled << ToQColor(T2::Disabled.A) << ToQColor(T2::Disabled.C);
    QTest::newRow("base") << Base << ToQColor(T2::Base.A) << ToQColor(T2::Base.C);
    QTest::newRow("hover") << Hover << ToQColor(T2::Hover.A) << ToQColor(T2::Hover.C);
    QTest::newRow("focused") << Focused << ToQColor(T2::Focused.A) << ToQColor(T2::Focused.C);
    QTest::newRow("pressed") << Pressed << ToQColor(T2::Pressed.A) << ToQColor(T2::Pressed.C);
}

void ButtonThemesTest::theme2Colours()
{
    QFETCH(Look, look);
    QFETCH(QColor, a);
    QFETCH(QColor, c);
    const ThemeFixture f(2, 75, 25, look);
    QCOMPARE(f.At(37, 3), a);
    QCOMPARE(f.At(37, 12), c);
}

// m = I(W/2), k = I(H/2 - 1) = 12 at H 25. The lower-right quadrant starts at (m, k)
// with F; the right strips are the last three columns; the bottom strip rows 22..24.
void ButtonThemesTest::theme3Extents_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("m");
    QTest::newRow("75: I(37.5) = 38") << 75 << 38;
    QTest::newRow("77: I(38.5) = 38") << 77 << 38;
}

void ButtonThemesTest::theme3Extents()
{
    QFETCH(int, w);
    QFETCH(int, m);
    const ThemeFixture f(3, w, 25);
    const auto& c = T3::Base;
    QCOMPARE(f.At(m, 12), ToQColor(c.F));             // right quadrants start at m, lower ones at k
    QVERIFY(f.At(m - 1, 12) != ToQColor(c.F));        // left quadrant's last column
    QVERIFY(f.At(m, 11) != ToQColor(c.F));            // upper quadrant's last row
    QCOMPARE(f.At(w - 1, 0), ToQColor(c.K));          // right strip, upper half, top row
    QVERIFY(f.At(w - 1, 11) != ToQColor(c.M));        // upper half ends at row k - 1
    for (int x : {1, w - 3, w - 1})
        QCOMPARE(f.At(x, 12), ToQColor(c.M));         // strips: columns 0..1 and W-3..W-1, lower half from k
    QVERIFY(f.At(w - 4, 12) != ToQColor(c.M));        // quadrant left of the right strip
    QVERIFY(f.At(2, 12) != ToQColor(c.M));            // quadrant right of the left strip
    QCOMPARE(f.At(m, 22), ToQColor(c.Q));             // bottom strip from H - 3, right part from m
    QVERIFY(f.At(m, 21) != ToQColor(c.Q));
    QCOMPARE(f.At(0, 24), ToQColor(c.P));             // bottom strip's left end, outside the outline
    QCOMPARE(f.At(m, 1), ToQColor(c.Q));              // top line, right part from m
    QCOMPARE(f.At(0, 12), ToQColor(c.S));             // outline: columns 0..W-2, rows 0..H-2
    QCOMPARE(f.At(w - 2, 12), ToQColor(c.S));
    QCOMPARE(f.At(m, 0), ToQColor(c.S));
    QCOMPARE(f.At(m, 23), ToQColor(c.S));
}

void ButtonThemesTest::theme3Colours_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QColor>("f");
    QTest::addColumn<QColor>("k");
    QTest::addColumn<QColor>("s");
    using T3::Row;
    for (auto [name, look, state] : {std::tuple{"base", Base, &Row::base}, std::tuple{"hover", Hover, &Row::hover},
                                     std::tuple{"focused", Focused, &Row::focused},
                                     std::tuple{"pressed", Pressed, &Row::pressed}})
        QTest::newRow(name) << look << ToQColor(T3::F.*state) << ToQColor(T3::K.*state) << ToQColor(T3::S.*state);
}

void ButtonThemesTest::theme3Colours()
{
    QFETCH(Look, look);
    QFETCH(QColor, f);
    QFETCH(QColor, k);
    QFETCH(QColor, s);
    const ThemeFixture fx(3, 75, 25, look);
    QCOMPARE(fx.At(38, 12), f);
    QCOMPARE(fx.At(74, 0), k);
    QCOMPARE(fx.At(0, 12), s);
}

void ButtonThemesTest::theme3Disabled()
{
    const ThemeFixture f(3, 75, 25, Disabled);
    const QColor face(238, 238, 238);
    QCOMPARE(f.At(37, 12), face);
    QCOMPARE(f.At(74, 12), face);   // outside the outlines: the flat fill
    QCOMPARE(f.At(37, 24), face);
    QCOMPARE(f.At(0, 12), QColor(178, 178, 178));
    QCOMPARE(f.At(37, 0), QColor(178, 178, 178));
    QCOMPARE(f.At(1, 12), kWhite);
    QCOMPARE(f.At(72, 12), kWhite);
    QCOMPARE(f.At(2, 12), face);
}

QTEST_MAIN(ButtonThemesTest)
#include "tst_themes.moc"
