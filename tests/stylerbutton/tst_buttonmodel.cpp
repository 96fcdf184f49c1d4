// The button's object model: setters, their side effects, initialisation, teardown.
#include <QtTest/QtTest>

#include "tests/stylerbutton/ButtonFixture.h"
#include "stylerbutton/PropertyTable.h"

using namespace buttontest;
using platform::RGB;

// Tests of styler::StylerButton, mostly through the Fixture from ButtonFixture.h. Its host records
// each property-change name in host.changed and calls onPropertyChanged as the signal fires, so a
// test can inspect the button in the middle of a setter, before that setter's repaint.
class ButtonModelTest : public QObject {
    Q_OBJECT

private slots:
    void everySetterSignalsThenRepaints_data();
    void everySetterSignalsThenRepaints();
    void captionAlignmentResetsOffsets_data();
    void captionAlignmentResetsOffsets();
    void themeSetsDisableColoursOnlyWhenDisabled_data();
    void themeSetsDisableColoursOnlyWhenDisabled();
    void fontBecomesSurfaceFontBeforeRepaint();
    void fontNoneKeepsSurfaceFont();
    void iconFillsAndEmptiesHolder();
    void oddValuesAreStoredUnchanged();
    void creationLeavesEverythingZero();
    void initPropertiesEndValues_data();
    void initPropertiesEndValues();
    void initPropertiesOrderAndTimer_data();
    void initPropertiesOrderAndTimer();
    void teardownClearsFlagsStopsTimerAndClears();
    void aboutChangesNothing();
    void drawGradientFourColourResolvesDeviceContext();
    void propertyTableFindsKeysWithoutCase();
    void propertyTableRejectsWrongKind();
};

// Every setter, with the value the property already has: the host hears the name
// exactly as the property is called, and only then is the face drawn.
void ButtonModelTest::everySetterSignalsThenRepaints_data()
{
    // The 19 names are as many as PropertyTable() holds (checked further down), so every table row
    // is run. They follow the widget's Qt property order, not the table's saving order, which
    // starts with Caption.
    QTest::addColumn<QString>("name");
    for (const char* name : {"CaptionAlignment", "IconAlignment", "Caption", "ForeColor", "CaptionDisableColor",
                             "CaptionEffectColor", "CaptionEffect", "CaptionOffsetX", "CaptionOffsetY", "ShadowOffsetX",
                             "ShadowOffsetY", "IconDisableColor", "Theme", "FocusDottedRect", "Enabled", "Font",
                             "IconTransparentColour", "Icon", "RoundedValue"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ButtonModelTest::everySetterSignalsThenRepaints()
{
    QFETCH(QString, name);
    Fixture f(40, 20);
    // FindProperty matches keys without regard to case, so the next comparison is what proves the
    // row's key is spelt exactly as the name the host will hear.
    const styler::PropertyRow* row = styler::FindProperty(name);
    QVERIFY(row);
    QCOMPARE(row->key, name);

    QColor atSignal;
    // The fixture's face starts out as kMagenta, as the comparison below expects. A magenta pixel
    // captured at the signal therefore means the setter has not drawn yet.
    f.host.onPropertyChanged = [&](const QString&) { atSignal = PixelAt(f.button, 0, 0); };
    // The value written back is the one already held. Whatever the host hears or the face shows
    // comes from the setter itself, not from a change of value; set returns true only when the
    // value's kind fits the row.
    const styler::PropertyValue before = row->get(f.button);
    QVERIFY(row->set(f.button, before));

    QCOMPARE(f.host.changed, QStringList{name});
    QCOMPARE(atSignal, ToQColor(kMagenta));               // signalled before the repaint
    QVERIFY(PixelAt(f.button, 0, 0) != ToQColor(kMagenta));   // Theme 1's upper band is drawn at once
    // Even setters with side effects (CaptionAlignment, Theme) leave the property itself at the
    // value that was written.
    QVERIFY(row->get(f.button) == before);
}

void ButtonModelTest::captionAlignmentResetsOffsets_data()
{
    QTest::addColumn<int>("alignment");
    // 5 is the alignment InitProperties gives, as initPropertiesEndValues checks, so the reset
    // happens even when nothing changes. The row with 42 shows the value is stored without a range
    // check.
    QTest::newRow("same alignment still resets") << 5;
    QTest::newRow("new alignment") << 9;
    QTest::newRow("alignment out of range") << 42;
}

void ButtonModelTest::captionAlignmentResetsOffsets()
{
    QFETCH(int, alignment);
    Fixture f(40, 20);
    f.button.SetCaptionOffsetX(7);
    f.button.SetCaptionOffsetY(-3);
    // Cleared so that only the notifications from SetCaptionAlignment are compared, not those from
    // the two offset setters.
    f.host.changed.clear();

    f.button.SetCaptionAlignment(alignment);

    QCOMPARE(f.button.CaptionAlignment(), alignment);
    QCOMPARE(f.button.CaptionOffsetX(), std::int16_t(0));
    QCOMPARE(f.button.CaptionOffsetY(), std::int16_t(0));
    QCOMPARE(f.host.changed, QStringList{"CaptionAlignment"});   // the offsets change silently
}

void ButtonModelTest::themeSetsDisableColoursOnlyWhenDisabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QColor>("icon");
    // Distinctive colours, so a row marked "kept" proves SetTheme did not touch them.
    const QColor keptCaption(1, 2, 3), keptIcon(4, 5, 6);
    QTest::newRow("enabled, theme 2: both kept") << true << 2 << keptCaption << keptIcon;
    // Theme 1 writes the same colour to both, while themes 2 and 3 give the caption and icon
    // different values. Themes 4 and 0 lie outside those three and leave both alone even on a
    // disabled button.
    QTest::newRow("disabled, theme 1") << false << 1 << QColor(183, 182, 186) << QColor(183, 182, 186);
    QTest::newRow("disabled, theme 2") << false << 2 << QColor(154, 182, 200) << QColor(161, 189, 207);
    QTest::newRow("disabled, theme 3") << false << 3 << QColor(183, 182, 186) << QColor(178, 178, 178);
    QTest::newRow("disabled, theme 4: both kept") << false << 4 << keptCaption << keptIcon;
    QTest::newRow("disabled, theme 0: both kept") << false << 0 << keptCaption << keptIcon;
}

void ButtonModelTest::themeSetsDisableColoursOnlyWhenDisabled()
{
    QFETCH(bool, enabled);
    QFETCH(int, theme);
    QFETCH(QColor, caption);
    QFETCH(QColor, icon);
    Fixture f(40, 20);
    f.button.SetCaptionDisableColor(RGB(1, 2, 3));
    f.button.SetIconDisableColor(RGB(4, 5, 6));
    // The enabled state must be set before SetTheme, because it decides whether the theme writes
    // the disable colours at all.
    f.button.SetEnabled(enabled);
    f.host.changed.clear();

    f.button.SetTheme(theme);

    QCOMPARE(f.button.Theme(), theme);
    QCOMPARE(ToQColor(f.button.CaptionDisableColor()), caption);
    QCOMPARE(ToQColor(f.button.IconDisableColor()), icon);
    QCOMPARE(f.host.changed, QStringList{"Theme"});   // the disable colours change silently
}

void ButtonModelTest::fontBecomesSurfaceFontBeforeRepaint()
{
    Fixture f(40, 20);
    const platform::FontRef font = platform::MakeFont(QStringLiteral("宋体"), 12, 700, 134);
    const platform::StdFont* onSurfaceAtSignal = nullptr;
    // The raw pointer is taken, so the checks below test object identity, not equal font values.
    f.host.onPropertyChanged = [&](const QString&) { onSurfaceAtSignal = f.button.Surface().Font().get(); };

    f.button.SetFont(font);

    QCOMPARE(onSurfaceAtSignal, font.get());               // the same object, before the repaint
    QCOMPARE(f.button.Font().get(), font.get());           // the getter gives the object itself
    QCOMPARE(f.button.Surface().Font().get(), font.get());
}

void ButtonModelTest::fontNoneKeepsSurfaceFont()
{
    Fixture f(40, 20);
    const platform::StdFont* before = f.button.Surface().Font().get();

    f.button.SetFont(nullptr);   // the repaint must still complete
    // The face is painted again explicitly to show that a null font does not stop a paint.
    f.button.UserControl_Paint();

    QVERIFY(!f.button.Font());
    // With no font given, the surface keeps the font object it already had.
    QCOMPARE(f.button.Surface().Font().get(), before);
    QVERIFY(PixelAt(f.button, 0, 0) != ToQColor(kMagenta));
}

void ButtonModelTest::iconFillsAndEmptiesHolder()
{
    Fixture f(60, 24);
    QImage image(16, 12, QImage::Format_RGB32);
    // A single flat colour, so any one pixel inside the icon's area proves where the icon was
    // drawn.
    image.fill(QColor(10, 200, 30));

    // The icon holder is auto-sized, so it takes the picture's 16 x 12 rather than keeping a size
    // of its own.
    f.button.SetIcon(platform::Picture::FromImage(image));
    QVERIFY(f.button.imgIcon().PictureHandle() != 0);
    QVERIFY(f.button.imgIcon().AutoSize());
    QCOMPARE(f.button.imgIcon().ScaleWidth(), 16);   // the holder takes the picture's size
    QCOMPARE(f.button.imgIcon().ScaleHeight(), 12);
    QCOMPARE(PixelAt(f.button, 5, 6), QColor(10, 200, 30));   // drawn at the left edge, 5 in

    // A null icon clears the holder's picture and handle. The repaint after it shows the old
    // pixels are gone.
    f.button.SetIcon(nullptr);
    QCOMPARE(f.button.imgIcon().PictureHandle(), std::intptr_t(0));
    QVERIFY(!f.button.imgIcon().GetPicture());
    f.button.UserControl_Paint();
    QVERIFY(PixelAt(f.button, 5, 6) != QColor(10, 200, 30));   // and no icon is drawn
}

void ButtonModelTest::oddValuesAreStoredUnchanged()
{
    Fixture f(40, 20);
    // A negative offset is kept as given, not clamped.
    f.button.SetCaptionOffsetX(-5);
    QCOMPARE(f.button.CaptionOffsetX(), std::int16_t(-5));

    // The setter stores 0; only its own repaint raises it afterwards.
    std::int32_t atSignal = -1;
    f.host.onPropertyChanged = [&](const QString&) { atSignal = f.button.RoundedValue(); };
    f.button.SetRoundedValue(0);
    QCOMPARE(atSignal, 0);
    // The value is raised from 0 to 1 by the setter's own repaint. The render tool's --print shows
    // the same raise.
    QCOMPARE(f.button.RoundedValue(), 1);
}

void ButtonModelTest::creationLeavesEverythingZero()
{
    // Built without a size and without InitProperties: every property keeps its zero value, and
    // the host is never notified.
    styler::RecordingHost host;
    styler::StylerButton button(host);
    QCOMPARE(button.Caption(), QString());
    QCOMPARE(button.Theme(), 0);
    QCOMPARE(button.Enabled(), false);
    QCOMPARE(button.RoundedValue(), 0);
    QVERIFY(!button.Font());
    QVERIFY(!button.Icon());
    QCOMPARE(button.Flags().Pressed || button.Flags().Hovering || button.Flags().HasFocus, false);
    // The hover-poll timer has its 50 ms interval from the start but stays stopped until
    // InitProperties decides.
    QCOMPARE(button.tmrCheck().Interval(), 50);
    QCOMPARE(button.tmrCheck().Enabled(), false);
    QCOMPARE(button.Surface().ScaleWidth(), 153);   // a newly placed button
    QCOMPARE(button.Surface().ScaleHeight(), 98);
    // The icon holder starts at width 1, not 0.
    QCOMPARE(button.imgIcon().ScaleWidth(), 1);
    QVERIFY(host.changed.isEmpty());
}

void ButtonModelTest::initPropertiesEndValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");   // as the table's getter gives it, written out
    QTest::newRow("Caption") << "Caption" << "StylerButton1";
    QTest::newRow("ForeColor") << "ForeColor" << "0";
    QTest::newRow("CaptionDisableColor") << "CaptionDisableColor" << QString::number(RGB(212, 212, 212));
    QTest::newRow("CaptionEffectColor white, not the stored default") << "CaptionEffectColor"
                                                                       << QString::number(RGB(255, 255, 255));
    QTest::newRow("CaptionEffect") << "CaptionEffect" << "1";
    QTest::newRow("CaptionOffsetX") << "CaptionOffsetX" << "0";
    QTest::newRow("CaptionOffsetY") << "CaptionOffsetY" << "0";
    QTest::newRow("ShadowOffsetX") << "ShadowOffsetX" << "2";
    QTest::newRow("ShadowOffsetY") << "ShadowOffsetY" << "2";
    QTest::newRow("IconDisableColor") << "IconDisableColor" << QString::number(RGB(212, 212, 212));
    QTest::newRow("Theme") << "Theme" << "1";
    QTest::newRow("FocusDottedRect") << "FocusDottedRect" << "true";
    QTest::newRow("Enabled") << "Enabled" << "true";
    QTest::newRow("IconTransparentColour") << "IconTransparentColour" << QString::number(RGB(255, 0, 255));
    QTest::newRow("RoundedValue") << "RoundedValue" << "5";
    QTest::newRow("CaptionAlignment") << "CaptionAlignment" << "5";
    QTest::newRow("IconAlignment") << "IconAlignment" << "1";
}

// Turns a PropertyValue into text for comparison. A QString is returned as is, 16- and 32-bit
// integers as decimals (int16 -5 gives "-5"), and bool as "true" or "false". Any other alternative
// gives "object", so such properties have no data row.
static QString Written(const styler::PropertyValue& v)
{
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return QString::number(*i);
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return QString::number(*i);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    return "object";
}

void ButtonModelTest::initPropertiesEndValues()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    styler::RecordingHost host;
    // Built at 40 x 20. The key is always present in the table, so FindProperty's result is used
    // without a null check.
    styler::StylerButton button(host, 40, 20);
    button.InitProperties();
    QCOMPARE(Written(styler::FindProperty(key)->get(button)), expected);
}

void ButtonModelTest::initPropertiesOrderAndTimer_data()
{
    // host.userMode alone decides whether InitProperties starts the hover-poll timer.
    QTest::addColumn<bool>("userMode");
    QTest::newRow("designer: hover poll stopped") << false;
    QTest::newRow("live program: hover poll running") << true;
}

void ButtonModelTest::initPropertiesOrderAndTimer()
{
    QFETCH(bool, userMode);
    styler::RecordingHost host;
    host.userMode = userMode;
    styler::StylerButton button(host, 40, 20);
    QColor disableAtTheme;
    // The colour is captured at the Theme signal. Theme comes before Enabled in the order below,
    // so the button is still disabled from creation, and theme 1 writes 183,182,186.
    // CaptionDisableColor is set again near the end and finishes at 212,212,212.
    host.onPropertyChanged = [&](const QString& name) {
        if (name == "Theme")
            disableAtTheme = ToQColor(button.CaptionDisableColor());
    };

    button.InitProperties();

    const QStringList order{"Caption", "ForeColor", "Theme", "FocusDottedRect", "Enabled", "Font", "Icon",
                            "IconTransparentColour", "RoundedValue", "CaptionAlignment", "CaptionOffsetX",
                            "CaptionOffsetY", "ShadowOffsetX", "ShadowOffsetY", "CaptionEffectColor", "CaptionEffect",
                            "IconAlignment", "CaptionDisableColor", "IconDisableColor"};
    QCOMPARE(host.changed, order);
    QCOMPARE(disableAtTheme, QColor(183, 182, 186));   // Theme ran while still disabled
    // The button takes the host's ambient font object itself, not a copy of its values.
    QCOMPARE(button.Font().get(), host.ambientFont.get());
    QCOMPARE(button.tmrCheck().Enabled(), userMode);
    QCOMPARE(button.tmrCheck().Interval(), 50);
}

void ButtonModelTest::teardownClearsFlagsStopsTimerAndClears()
{
    Fixture f(30, 12);
    // The pressed, hovering and focus flags are set, the timer is running and the face is painted,
    // so teardown has state to undo. The back colour differs from the painted face.
    f.button.tmrCheck().SetEnabled(true);
    f.Flags(true, true, true);
    f.button.Surface().SetBackColor(RGB(1, 2, 3));
    f.button.UserControl_Paint();

    f.button.UserControl_Terminate();

    QCOMPARE(f.button.tmrCheck().Enabled(), false);
    QCOMPARE(f.button.Flags().Pressed || f.button.Flags().Hovering || f.button.Flags().HasFocus, false);
    // Opposite corners (0,0) and (29,11) of the 30 x 12 face show the whole surface was cleared.
    QCOMPARE(PixelAt(f.button, 0, 0), QColor(1, 2, 3));     // cleared to BackColor
    QCOMPARE(PixelAt(f.button, 29, 11), QColor(1, 2, 3));
}

void ButtonModelTest::aboutChangesNothing()
{
    Fixture f(30, 12);
    f.button.UserControl_Paint();
    // copy() takes a deep snapshot, so the comparison is against the face as it was, not against
    // shared image data.
    const QImage before = f.button.Surface().Image().copy();
    f.button.About();
    QCOMPARE(f.button.Surface().Image(), before);
    QVERIFY(f.host.changed.isEmpty());
}

void ButtonModelTest::drawGradientFourColourResolvesDeviceContext()
{
    Fixture f(12, 8);
    const auto red = RGB(255, 0, 0), green = RGB(0, 255, 0);
    // The area is 4 x 2 from (2,3), so it covers x 2..5 and y 3..4. The checks at x 1 and x 6 sit
    // one pixel outside each side.
    f.button.DrawGradientFourColour(f.button.Surface().hDC(), 2, 3, 4, 2, red, green, red, green);
    QCOMPARE(PixelAt(f.button, 2, 3), QColor(255, 0, 0));   // top-left pixel is the top-left colour
    QCOMPARE(PixelAt(f.button, 1, 3), ToQColor(kMagenta));   // just left of the area
    QCOMPARE(PixelAt(f.button, 6, 3), ToQColor(kMagenta));   // just right of it

    // After Sentinel no red from the first draw may remain. Any red found by the final check must
    // come from the four invalid calls, which must each draw nothing.
    f.Sentinel();
    f.button.DrawGradientFourColour(0, 0, 0, 4, 2, red, red, red, red);        // no device context
    f.button.DrawGradientFourColour(987654, 0, 0, 4, 2, red, red, red, red);   // unknown one
    f.button.DrawGradientFourColour(f.button.Surface().hDC(), 0, 0, 0, 2, red, red, red, red);   // no width
    f.button.DrawGradientFourColour(f.button.Surface().hDC(), 0, 0, 4, -1, red, red, red, red);  // negative height
    QVERIFY(!f.AnyPixelIs(QColor(255, 0, 0)));
}

void ButtonModelTest::propertyTableFindsKeysWithoutCase()
{
    // The table holds exactly 19 rows, the same count as the widget's properties.
    QCOMPARE(styler::PropertyTable().size(), std::size_t(19));
    QCOMPARE(styler::PropertyTable().front().key, QString("Caption"));   // the saving order
    QCOMPARE(styler::PropertyTable().back().key, QString("IconAlignment"));
    // Both spellings must give the same row pointer, not merely rows with equal contents.
    QVERIFY(styler::FindProperty(u"theme") == styler::FindProperty(u"THEME"));
    QCOMPARE(styler::FindProperty(u"iconTRANSPARENTcolour")->key, QString("IconTransparentColour"));
    // "Colour" is only part of a key, and the lookup does not match parts.
    QVERIFY(!styler::FindProperty(u"Colour"));
}

void ButtonModelTest::propertyTableRejectsWrongKind()
{
    Fixture f(30, 12);
    // A string for an integer property, or an int32 for a 16-bit one, makes set return false.
    // Nothing is stored and the host hears nothing, so Theme stays at the fixture's 1.
    QVERIFY(!styler::FindProperty(u"Theme")->set(f.button, QStringLiteral("3")));
    QVERIFY(!styler::FindProperty(u"CaptionOffsetX")->set(f.button, std::int32_t(3)));   // 16-bit wanted
    QCOMPARE(f.button.Theme(), 1);
    QVERIFY(f.host.changed.isEmpty());
}

QTEST_MAIN(ButtonModelTest)
#include "tst_buttonmodel.moc"
