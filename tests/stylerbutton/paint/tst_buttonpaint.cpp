// The paint cycle: corner size, window region, theme dispatch, the block skeleton,
// and repaints that must survive any size and any property value.
#include <limits>

#include <QtTest/QtTest>

#include "tests/stylerbutton/ButtonFixture.h"
#include "platform/raster/Raster.h"
#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/paint/Theme3Colours.h"

using namespace buttontest;
using platform::RGB;
namespace T3 = styler::paint::Theme3;

namespace {

const QColor kBlack(0, 0, 0);

// Two regions cover the same pixels exactly when their symmetric difference is empty. This
// compares coverage rather than the rectangles each region happens to be built from.
bool SameRegion(const QRegion& a, const QRegion& b) { return (a ^ b).isEmpty(); }

// Scans every pixel and counts those that differ from the given colour; an image of zero width or
// height gives 0. Against a magenta sentinel, this counts exactly what a paint put down.
int CountNot(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) != colour;
    return n;
}

// One look of the button: whether it is enabled, plus the three tool flags handed to
// SetFlagsForTools.
struct Looks {
    bool enabled;
    styler::StylerButton::State flags;
};
// Six looks: the first is disabled with every flag set, and the other five are enabled with none,
// one or two of the flags set.
constexpr Looks kAllLooks[] = {
    {false, {true, true, true}}, {true, {}}, {true, {false, true, false}}, {true, {false, false, true}},
    {true, {true, false, true}}, {true, {true, true, false}},
};

// Every look through a paint request and through a setter; the surface keeps its size.
void PaintEveryLook(Fixture& f)
{
    // The size is taken once before any look, so a paint that resized the surface at any look
    // fails the comparison below.
    const QSize size = f.button.Surface().Image().size();
    for (const Looks& look : kAllLooks) {
        f.button.SetEnabled(look.enabled);
        f.button.SetFlagsForTools(look.flags);
        // Each look is painted through an explicit request after both setters have run, so every
        // look is drawn at least once at the fixture's size.
        f.button.UserControl_Paint();
        QCOMPARE(f.button.Surface().Image().size(), size);
    }
}

} // namespace

// Slots are declared here and defined below; Qt Test pairs each _data slot with the slot of the
// same name, which reads one row at a time through QFETCH.
class ButtonPaintTest : public QObject {
    Q_OBJECT

private slots:
    void cornerSizeAndRegion_data();
    void cornerSizeAndRegion();
    void otherThemesDrawOnlyFocusDots_data();
    void otherThemesDrawOnlyFocusDots();
    void otherThemeFromSetterKeepsPreviousFace();
    void lookFollowsFlags_data();
    void lookFollowsFlags();
    void captionLeftOut_data();
    void captionLeftOut();
    void backgroundStaysWhiteAfterTheme2();
    void tinySurfaces_data();
    void tinySurfaces();
    void extremeValues_data();
    void extremeValues();
};

void ButtonPaintTest::cornerSizeAndRegion_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<QRegion>("region");
    // rounded is the value set and readBack is what the getter returns. The expected region uses
    // an ellipse one less than readBack, and a read-back of 1 gives a plain rectangle.
    QTest::newRow("0 is raised to 1: square region") << 40 << 20 << 0 << 1 << QRegion(0, 0, 40, 20);
    QTest::newRow("negative is raised to 1") << 40 << 20 << -7 << 1 << QRegion(0, 0, 40, 20);
    QTest::newRow("8 at 75x25: ellipse 7 in the region")
        << 75 << 25 << 8 << 8 << platform::CreateRoundRectRgn(0, 0, 75, 25, 7, 7);
    // Rows where an ellipse of R instead of R - 1 would give other corners.
    QTest::newRow("4 at 75x25: ellipse 3") << 75 << 25 << 4 << 4 << platform::CreateRoundRectRgn(0, 0, 75, 25, 3, 3);
    QTest::newRow("7 at 75x25: ellipse 6") << 75 << 25 << 7 << 7 << platform::CreateRoundRectRgn(0, 0, 75, 25, 6, 6);
    // The default of 5 gives an ellipse of 4 on a 113 x 33 button.
    QTest::newRow("default 5 at 113x33") << 113 << 33 << 5 << 5 << platform::CreateRoundRectRgn(0, 0, 113, 33, 4, 4);
}

void ButtonPaintTest::cornerSizeAndRegion()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, rounded);
    QFETCH(int, readBack);
    QFETCH(QRegion, region);
    Fixture f(w, h);

    // The value is set before the paint because the window region is checked only after the paint
    // has built it.
    f.button.SetRoundedValue(rounded);
    f.button.UserControl_Paint();

    QCOMPARE(f.button.RoundedValue(), readBack);
    QVERIFY(SameRegion(f.button.Surface().WindowRegion(), region));
    // Only one change is reported, even for rows where 0 or -7 is raised to 1; the raise adds no
    // second notification.
    QCOMPARE(f.host.changed, QStringList{"RoundedValue"});   // raising it signals nothing
}

void ButtonPaintTest::otherThemesDrawOnlyFocusDots_data()
{
    // The themes 0, 4 and -1 fall outside the themes drawn with a face. A row expects dots only
    // when the button is hovering and the dotted rectangle is allowed.
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<bool>("focusDottedRect");
    QTest::addColumn<int>("dots");
    // 80 x 24: 37 + 9 + 37 + 9 dots.
    QTest::newRow("theme 4 at rest: background only") << 4 << false << true << 0;
    QTest::newRow("theme 0 hovering: the focus dots") << 0 << true << true << 92;
    QTest::newRow("theme 4 hovering, dots not allowed") << 4 << true << false << 0;
    QTest::newRow("theme -1 hovering") << -1 << true << true << 92;
}

void ButtonPaintTest::otherThemesDrawOnlyFocusDots()
{
    QFETCH(int, theme);
    QFETCH(bool, hovering);
    QFETCH(bool, focusDottedRect);
    QFETCH(int, dots);
    Fixture f(80, 24);
    f.button.SetCaption(QStringLiteral("解析"));
    f.button.SetFocusDottedRect(focusDottedRect);
    f.button.SetTheme(theme);
    f.Flags(hovering, true, false);   // the focus itself plays no part here

    // The count below treats magenta as untouched, so the paint has to start from a magenta
    // surface.
    f.PaintOnSentinel();

    QCOMPARE(CountNot(f.button.Surface().Image(), ToQColor(kMagenta)), dots);   // no face, icon or caption
    // The first dot is probed only in rows that expect dots; in the others, the zero count already
    // shows that (3, 2) was left alone.
    if (dots)
        QCOMPARE(PixelAt(f.button, 3, 2), kBlack);   // first dot of the top run
}

void ButtonPaintTest::otherThemeFromSetterKeepsPreviousFace()
{
    Fixture f(75, 25);
    f.button.SetTheme(3);
    // copy() takes a deep snapshot, so the comparison does not depend on how Image() shares its
    // pixels with the surface that the next paint writes.
    const QImage face = f.button.Surface().Image().copy();
    f.button.SetTheme(4);   // a repaint without Cls draws nothing over it
    QCOMPARE(f.button.Surface().Image(), face);
}

// Theme 3 at 75 x 25: the lower-right quadrant starts at (38, 12) with colour F of
// the state recipe drawn last; (3, 2) is the first dot of the focus rectangle.
void ButtonPaintTest::lookFollowsFlags_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("focusDottedRect");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("dots");
    // The rows fix the priority: pressed beats hover, hover beats focus, and disabled overrides
    // every flag. Dots need enabled, focused, not hovering and the option on.
    const QColor base = ToQColor(T3::Base.F), hover = ToQColor(T3::Hover.F), focused = ToQColor(T3::Focused.F),
                 pressed = ToQColor(T3::Pressed.F), disabled = ToQColor(T3::Disabled::Face);
    QTest::newRow("at rest: base") << true << false << false << false << true << base << false;
    QTest::newRow("hovering") << true << true << false << false << true << hover << false;
    QTest::newRow("hover over focused: hover, no dots") << true << true << true << false << true << hover << false;
    QTest::newRow("focused: dots") << true << false << true << false << true << focused << true;
    QTest::newRow("focused, dots not allowed") << true << false << true << false << false << focused << false;
    QTest::newRow("pressed while hovering") << true << true << false << true << true << pressed << false;
    QTest::newRow("pressed with focus: dots") << true << false << true << true << true << pressed << true;
    QTest::newRow("pressed without focus: no dots") << true << false << false << true << true << pressed << false;
    QTest::newRow("disabled with every flag: no dots") << false << true << true << true << true << disabled << false;
    QTest::newRow("disabled and focused") << false << false << true << false << true << disabled << false;
}

void ButtonPaintTest::lookFollowsFlags()
{
    QFETCH(bool, enabled);
    QFETCH(bool, hovering);
    QFETCH(bool, focus);
    QFETCH(bool, pressed);
    QFETCH(bool, focusDottedRect);
    QFETCH(QColor, face);
    QFETCH(bool, dots);
    Fixture f(75, 25);
    // An empty caption leaves only the face and the dots to decide the probed pixels.
    f.button.SetCaption(QString());
    f.button.SetTheme(3);
    f.button.SetFocusDottedRect(focusDottedRect);
    f.button.SetEnabled(enabled);
    f.Flags(hovering, focus, pressed);

    f.button.UserControl_Paint();

    QCOMPARE(PixelAt(f.button, 38, 12), face);
    QCOMPARE(PixelAt(f.button, 3, 2) == kBlack, dots);
    // At a width of 75, W - 4 is column 71.
    QCOMPARE(PixelAt(f.button, 71, 4) == kBlack, dots);   // first dot of the right run (W - 4)
}

void ButtonPaintTest::captionLeftOut_data()
{
    // Row 1 shows that effect 1 draws with zero offsets. Each other row changes one value, either
    // an effect outside the drawn ones or an offset outside the accepted range, so the caption is
    // left out because of that value alone.
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("effect 1 draws (control)") << 1 << 0 << 0 << true;
    QTest::newRow("effect 0: nothing") << 0 << 0 << 0 << false;
    QTest::newRow("effect 6: nothing") << 6 << 0 << 0 << false;
    QTest::newRow("offset X -1: nothing") << 1 << -1 << 0 << false;
    QTest::newRow("offset Y -5: nothing") << 5 << 0 << -5 << false;
    QTest::newRow("offset X 256: nothing") << 1 << 256 << 0 << false;
}

void ButtonPaintTest::captionLeftOut()
{
    QFETCH(int, effect);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    QFETCH(bool, drawn);
    Fixture f(113, 33);
    f.button.SetTheme(3);
    f.button.SetCaptionEffect(effect);
    f.button.SetCaptionOffsetX(std::int16_t(offsetX));
    f.button.SetCaptionOffsetY(std::int16_t(offsetY));
    f.button.SetCaption(QString());
    f.button.UserControl_Paint();
    // The paint with an empty caption is the baseline; any difference after painting the text must
    // come from the caption.
    const QImage empty = f.button.Surface().Image().copy();

    f.button.SetCaption(QStringLiteral("解析"));
    f.button.UserControl_Paint();

    QCOMPARE(f.button.Surface().Image() != empty, drawn);
}

// Theme 2 fills white and leaves it as the background: the next paint request of
// another theme clears to white, seen where Theme 1 leaves its right columns.
void ButtonPaintTest::backgroundStaysWhiteAfterTheme2()
{
    Fixture f(75, 25);
    f.button.SetTheme(2);
    // Theme 2 leaves the surface's BackColor at white, and the later paint request clears with it.
    QCOMPARE(ToQColor(f.button.Surface().BackColor()), QColor(255, 255, 255));
    f.button.SetTheme(1);
    // The sentinel overwrites the surface first, so column 74 reads white only if the Theme 1
    // paint cleared it.
    f.Sentinel();
    f.button.UserControl_Paint();
    QCOMPARE(PixelAt(f.button, 74, 20), QColor(255, 255, 255));   // unpainted by Theme 1's blocks
}

void ButtonPaintTest::tinySurfaces_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    // 3 themes times 4 widths times 4 heights give 48 rows, including surfaces with zero width or
    // height.
    for (int theme = 1; theme <= 3; ++theme)
        for (int w = 0; w <= 3; ++w)
            for (int h = 0; h <= 3; ++h)
                QTest::addRow("theme %d, %dx%d", theme, w, h) << theme << w << h;
}

void ButtonPaintTest::tinySurfaces()
{
    QFETCH(int, theme);
    QFETCH(int, w);
    QFETCH(int, h);
    Fixture f(w, h);
    // At 16 x 16, the icon is larger than every surface here, so every icon position is clipped.
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(10, 200, 30));
    f.button.SetIcon(platform::Picture::FromImage(icon));
    f.button.SetTheme(theme);
    PaintEveryLook(f);
    // Tiny sizes never touch the corner value: it stays at the default of 5.
    QCOMPARE(f.button.RoundedValue(), 5);
}

void ButtonPaintTest::extremeValues_data()
{
    constexpr int kMax = std::numeric_limits<std::int32_t>::max(), kMin = std::numeric_limits<std::int32_t>::min();
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("RoundedValue max") << "RoundedValue" << kMax;
    QTest::newRow("RoundedValue min") << "RoundedValue" << kMin;
    QTest::newRow("RoundedValue larger than the button") << "RoundedValue" << 500;
    QTest::newRow("CaptionAlignment min") << "CaptionAlignment" << kMin;
    QTest::newRow("CaptionAlignment 9") << "CaptionAlignment" << 9;
    QTest::newRow("IconAlignment right") << "IconAlignment" << 2;
    QTest::newRow("IconAlignment max") << "IconAlignment" << kMax;
    QTest::newRow("CaptionEffect max") << "CaptionEffect" << kMax;
    QTest::newRow("CaptionOffsetX min") << "CaptionOffsetX" << -32768;
    QTest::newRow("CaptionOffsetY max") << "CaptionOffsetY" << 32767;
    QTest::newRow("ShadowOffsetX min") << "ShadowOffsetX" << -32768;
    QTest::newRow("ShadowOffsetY 255") << "ShadowOffsetY" << 255;
    QTest::newRow("ForeColor with the top bit") << "ForeColor" << kMin;
    QTest::newRow("IconTransparentColour -1") << "IconTransparentColour" << -1;
}

void ButtonPaintTest::extremeValues()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    for (int theme = 1; theme <= 3; ++theme) {
        // At 20 x 9, the button is smaller than both the 40 x 30 icon and the long caption, so
        // every theme draws clipped content.
        Fixture f(20, 9);
        QImage icon(40, 30, QImage::Format_RGB32);   // larger than the button
        icon.fill(QColor(10, 200, 30));
        f.button.SetIcon(platform::Picture::FromImage(icon));
        f.button.SetCaption(QStringLiteral("解析 & a longer caption"));
        f.button.SetCaptionEffect(5);
        f.button.SetTheme(theme);
        // The property's own row decides the value type: Int16 properties get the value narrowed,
        // and -32768, 32767 and 255 all fit in that range.
        const styler::PropertyRow* row = styler::FindProperty(key);
        const styler::PropertyValue v = row->kind == styler::PropertyKind::Int16
                                            ? styler::PropertyValue(std::int16_t(value))
                                            : styler::PropertyValue(std::int32_t(value));
        // Each setter must accept even the extreme values; the test then checks that painting with
        // them keeps the surface size.
        QVERIFY(row->set(f.button, v));
        PaintEveryLook(f);
        // Whatever value was stored, RoundedValue reads at least 1 after painting, even for int32
        // min or a value larger than the button.
        QVERIFY(f.button.RoundedValue() >= 1);
    }
}

QTEST_MAIN(ButtonPaintTest)
#include "tst_buttonpaint.moc"
