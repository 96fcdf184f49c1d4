/*
 * Tests that a StylerButton's properties survive saving and loading, both through a PropertyBag
 * and through the design file's text. Properties() turns each property-table row into a "key =
 * text" line, so two buttons compare as string lists, and EveryDefault() is that list for a button
 * read from an empty bag. Each test builds a RecordingHost and a button bound to it, then calls
 * InitProperties (a new button) or ReadProperties (a loaded one) before checking. mainWindowDesign
 * loads the application's own Form1.design, checks both buttons, saves them again and requires the
 * formatted result to equal the file's text exactly.
 */
#include <functional>

#include <QtTest/QtTest>

#include "platform/store/DesignFile.h"
#include "platform/store/Himetric.h"
#include "platform/windowing/ScriptedWindowing.h"
#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

using platform::PropertyBag;
using platform::RGB;
using styler::StylerButton;

using Change = std::function<void(StylerButton&)>;
// Registering the std::function type lets a Change be a column in the QTest data table of
// saveThenLoadGivesEveryProperty.
Q_DECLARE_METATYPE(Change)

namespace {

// Every stored property as text, in the table's order, to compare two buttons.
QStringList Properties(const StylerButton& b)
{
    QStringList lines;
    // The lines come out in PropertyTable order, so comparing with EveryDefault only works while
    // the table keeps that order.
    for (const styler::PropertyRow& row : styler::PropertyTable()) {
        const styler::PropertyValue v = row.get(b);
        QString text;
        // Fonts and pictures are nullable references and print "none" when empty; a picture prints
        // only its byte count, so two different icons of equal size give the same line. Any
        // alternative not matched above is read as bool.
        if (const auto* font = std::get_if<platform::FontRef>(&v))
            text = *font ? platform::FormatStoredValue(**font) : QStringLiteral("none");
        else if (const auto* icon = std::get_if<platform::PictureRef>(&v))
            text = *icon ? QStringLiteral("picture %1 bytes").arg((*icon)->Data().size()) : QStringLiteral("none");
        else if (const auto* s = std::get_if<QString>(&v))
            text = *s;
        else if (const auto* n16 = std::get_if<std::int16_t>(&v))
            text = QString::number(*n16);
        else if (const auto* n32 = std::get_if<std::int32_t>(&v))
            text = QString::number(*n32);
        else
            text = QString::number(std::get<bool>(v) ? 1 : 0);
        lines << row.key + QStringLiteral(" = ") + text;
    }
    return lines;
}

// Callers overwrite entries by index (0, 2, 3, 9 and 10 in mainWindowDesign), so the order here
// must match the table's.
QStringList EveryDefault()
{
    return {"Caption = ", "ForeColor = 0", "CaptionDisableColor = 13948116", "CaptionEffectColor = 13158600",
            "CaptionEffect = 1", "CaptionOffsetX = 0", "CaptionOffsetY = 0", "ShadowOffsetX = 2",
            "ShadowOffsetY = 2", "IconDisableColor = 13948116", "Theme = 1", "FocusDottedRect = 1", "Enabled = 1",
            "Font = \"微软雅黑\", 9, weight 400, charset 134", "Icon = none", "IconTransparentColour = 16711935",
            "RoundedValue = 5", "CaptionAlignment = 5", "IconAlignment = 1"};
}

platform::PictureRef Icon()
{
    // A one-colour fill plus one differing pixel makes picture data whose round trip can be
    // checked by its size.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    image.setPixel(3, 4, qRgb(10, 20, 30));
    return platform::Picture::FromImage(image);
}

} // namespace

class ButtonPersistenceTest : public QObject {
    Q_OBJECT

private slots:
    void emptyStoreGivesEveryDefault();
    void hoverTimerRunsOnlyLive_data();
    void hoverTimerRunsOnlyLive();
    void keysAreFoundWhateverTheirCase();
    void newButtonSavesOnlyCaptionAndEffectColour();
    void saveThenLoadGivesEveryProperty_data();
    void saveThenLoadGivesEveryProperty();
    void unusableValuesFallBackWithOneWarningEach();
    void mainWindowDesign();
};

void ButtonPersistenceTest::emptyStoreGivesEveryDefault()
{
    styler::RecordingHost host;
    StylerButton button(host);
    PropertyBag empty;
    button.ReadProperties(empty);
    QCOMPARE(Properties(button), EveryDefault());
    // Beyond the font's text, the button must hold the very font object the host supplies as its
    // ambient font.
    QCOMPARE(button.Font(), host.ambientFont);   // the host's own font object
}

void ButtonPersistenceTest::hoverTimerRunsOnlyLive_data()
{
    QTest::addColumn<bool>("userMode");
    QTest::addColumn<bool>("loaded");   // false: a new button (initialisation)
    QTest::newRow("designer, new") << false << false;
    QTest::newRow("designer, loaded") << false << true;
    QTest::newRow("live, new") << true << false;
    QTest::newRow("live, loaded") << true << true;
}

void ButtonPersistenceTest::hoverTimerRunsOnlyLive()
{
    QFETCH(bool, userMode);
    QFETCH(bool, loaded);
    styler::RecordingHost host;
    host.userMode = userMode;
    StylerButton button(host);
    PropertyBag empty;
    // False takes the new-button path (InitProperties); true takes the load path with an empty
    // bag.
    loaded ? button.ReadProperties(empty) : button.InitProperties();
    // In every row the hover timer runs exactly when the host is in user mode, whichever path set
    // the button up.
    QCOMPARE(button.tmrCheck().Enabled(), userMode);
    // Only a new button takes the host's display name as its caption; one loaded from an empty bag
    // keeps an empty caption.
    QCOMPARE(button.Caption(), loaded ? QString() : host.displayName);
}

void ButtonPersistenceTest::keysAreFoundWhateverTheirCase()
{
    PropertyBag bag;
    // Keys are stored in any case here; ReadProperties must still match them to Theme,
    // CaptionOffsetX and Caption.
    bag.Set(u"theme", qint64(3));
    bag.Set(u"CAPTIONOFFSETX", qint64(4));
    bag.Set(u"Caption", QStringLiteral("解析"));
    styler::RecordingHost host;
    StylerButton button(host);
    button.ReadProperties(bag);
    QCOMPARE(button.Theme(), 3);
    QCOMPARE(button.CaptionOffsetX(), std::int16_t(4));
    QCOMPARE(button.Caption(), QStringLiteral("解析"));
}

void ButtonPersistenceTest::newButtonSavesOnlyCaptionAndEffectColour()
{
    styler::RecordingHost host;
    StylerButton button(host);
    button.InitProperties();
    PropertyBag bag;
    button.WriteProperties(bag);
    // Keys come back lower-cased. Only values that differ from their store defaults are written:
    // the caption, now the display name, and the effect colour that InitProperties sets to white.
    QCOMPARE(bag.Keys(), QStringList({"caption", "captioneffectcolor"}));
    QCOMPARE(bag.ReadString(u"Caption", {}), host.displayName);
    QCOMPARE(bag.ReadInt32(u"CaptionEffectColor", 0), RGB(255, 255, 255));
}

void ButtonPersistenceTest::saveThenLoadGivesEveryProperty_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("a new button") << Change([](StylerButton&) {});
    // The setters run in this order so the row checks that offsets set after an alignment survive
    // the round trip.
    QTest::newRow("offsets set after the alignment") << Change([](StylerButton& b) {
        b.SetCaptionAlignment(7);
        b.SetCaptionOffsetX(4);
        b.SetCaptionOffsetY(-5);
    });
    QTest::newRow("disable colours other than the theme's pair") << Change([](StylerButton& b) {
        b.SetEnabled(false);
        b.SetTheme(2);
        b.SetCaptionDisableColor(RGB(1, 2, 3));
        b.SetIconDisableColor(RGB(4, 5, 6));
    });
    QTest::newRow("theme 3 disabled keeps the default disable colours") << Change([](StylerButton& b) {
        b.SetEnabled(false);
        b.SetTheme(3);
        b.SetCaptionDisableColor(RGB(212, 212, 212));
        b.SetIconDisableColor(RGB(212, 212, 212));
    });
    QTest::newRow("effect colour equal to its store default") << Change([](StylerButton& b) {
        b.SetCaptionEffectColor(RGB(200, 200, 200));
    });
    // The caption holds a newline and quotes to test the text format's escaping; the offsets reach
    // both ends of the 16-bit range, -32768 and 32767.
    QTest::newRow("all nineteen changed") << Change([](StylerButton& b) {
        b.SetCaption(QStringLiteral("line one\n\"two\""));
        b.SetForeColor(RGB(9, 8, 7));
        b.SetCaptionEffectColor(RGB(0, 0, 0));
        b.SetCaptionEffect(5);
        b.SetShadowOffsetX(-3);
        b.SetShadowOffsetY(300);
        b.SetEnabled(false);
        b.SetTheme(7);
        b.SetCaptionDisableColor(RGB(11, 12, 13));
        b.SetIconDisableColor(RGB(14, 15, 16));
        b.SetFocusDottedRect(false);
        // A fractional point size (10.5) and a non-default weight must come back unchanged.
        auto font = platform::MakeFont(QStringLiteral("宋体"), 10.5, 700, 134);
        font->Underline = true;
        b.SetFont(font);
        b.SetIcon(Icon());
        b.SetIconTransparentColour(RGB(0, 255, 0));
        b.SetRoundedValue(0);
        b.SetCaptionAlignment(9);
        b.SetCaptionOffsetX(-32768);
        b.SetCaptionOffsetY(32767);
        b.SetIconAlignment(2);
    });
}

void ButtonPersistenceTest::saveThenLoadGivesEveryProperty()
{
    QFETCH(Change, change);
    styler::RecordingHost host;
    StylerButton original(host);
    original.InitProperties();
    // The change is applied to a new button, so each row starts from the state InitProperties
    // leaves.
    change(original);

    // Through the store alone, and through the design file's text.
    const QStringList before = Properties(original);
    PropertyBag bag;
    original.WriteProperties(bag);
    // WriteProperties must only read the button; comparing before and after would catch any side
    // effect.
    QCOMPARE(Properties(original), before);   // saving changes nothing
    StylerButton fromBag(host);
    fromBag.ReadProperties(bag);
    QCOMPARE(Properties(fromBag), Properties(original));

    platform::Design design;
    // The bag becomes the properties of a single control, formatted to text and parsed back; that
    // text must parse with no warnings.
    design.Add(QStringLiteral("StylerButton1"), QStringLiteral("StylerButton")).properties = bag;
    QStringList warnings;
    const platform::Design back = platform::DesignFile::Parse(platform::DesignFile::Format(design), "t.design",
                                                              [&](const QString& w) { warnings << w; });
    PropertyBag fromText = back.controls.at(0).properties;
    StylerButton fromFile(host);
    fromFile.ReadProperties(fromText);
    QCOMPARE(warnings, QStringList{});
    QCOMPARE(Properties(fromFile), Properties(original));
}

void ButtonPersistenceTest::unusableValuesFallBackWithOneWarningEach()
{
    const QByteArray text = "[StylerButton1]\n"
                            "caption = \"解析\"\n"
                            "captionoffsetx = 70000\n"
                            "theme = \"3\"\n"
                            "icon = base64:bm90IGFuIGltYWdl\n"
                            "enabled = maybe\n"
                            "roundedvalue = 9\n";
    QStringList warnings;
    auto design = platform::DesignFile::Parse(text, "Form1.design", [&](const QString& w) { warnings << w; });
    styler::RecordingHost host;
    StylerButton button(host);
    button.ReadProperties(design.controls.at(0).properties);

    // Four keys are unusable; caption and roundedvalue load silently. The enabled warning comes
    // first even though its line is last, and the other three follow in property-table order:
    // CaptionOffsetX, Theme, Icon.
    QCOMPARE(warnings.size(), 4);
    QCOMPARE(warnings.at(0), QStringLiteral("Form1.design:6: [StylerButton1] enabled = maybe: not a quoted text, a "
                                            "whole number, true/false, a font description or base64: picture data; "
                                            "the key is ignored and its default used"));
    QCOMPARE(warnings.at(1), QStringLiteral("Form1.design:3: [StylerButton1] captionoffsetx = 70000: out of range for "
                                            "a 16-bit integer (-32768 to 32767); the default 0 is used"));
    QCOMPARE(warnings.at(2), QStringLiteral("Form1.design:4: [StylerButton1] theme = \"3\": text where a 32-bit "
                                            "integer belongs; the default 1 is used"));
    // Only the start is compared, because the decoder's reason in the parentheses is not fixed
    // here.
    QVERIFY(warnings.at(3).startsWith(u"Form1.design:5: [StylerButton1] icon = base64:bm90IGFuIGltYWdl… (12 bytes): "
                                      u"the picture data cannot be decoded ("));
    // Each rejected key leaves its default in place: offset 0, theme 1, no icon, enabled.
    QCOMPARE(button.CaptionOffsetX(), std::int16_t(0));
    QCOMPARE(button.Theme(), 1);
    QVERIFY(!button.Icon());
    QVERIFY(button.Enabled());
    QCOMPARE(button.Caption(), QStringLiteral("解析"));   // the other keys are kept
    QCOMPARE(button.RoundedValue(), 9);
}

void ButtonPersistenceTest::mainWindowDesign()
{
    platform::ScriptedWindowing windowing;
    platform::ScopedWindowing installed(windowing);
    // VESKAR_SOURCE_DIR points the test at the design file in the source tree, the same file
    // compared against at the end.
    const QString path = QStringLiteral(VESKAR_SOURCE_DIR "/app/Form1.design");
    QStringList warnings;
    const platform::Design design = platform::DesignFile::Load(path, [&](const QString& w) { warnings << w; });
    QCOMPARE(warnings, QStringList{});
    // The size is unsigned, hence 2u.
    QCOMPARE(design.controls.size(), 2u);

    platform::Design saved;
    const char* captions[] = {"解析", "整理"};
    for (int i = 0; i < 2; ++i) {
        const platform::DesignControl& control = design.controls.at(i);
        QCOMPARE(control.kind, QStringLiteral("StylerButton"));
        styler::StylerButtonWidget widget(control.name);
        // A widget built with only a name runs in user mode, which is why the hover timer is
        // expected to be running below.
        widget.LoadDesign(control);
        QCOMPARE(widget.size(), QSize(113, 33));
        QStringList expected = EveryDefault();
        // Only Caption (0), CaptionDisableColor (2), CaptionEffectColor (3), IconDisableColor (9)
        // and Theme (10) differ from the defaults in this design.
        expected[0] = QStringLiteral("Caption = ") + QString::fromUtf8(captions[i]);
        expected[2] = QStringLiteral("CaptionDisableColor = %1").arg(RGB(183, 182, 186));
        expected[3] = QStringLiteral("CaptionEffectColor = %1").arg(RGB(255, 255, 255));
        expected[9] = QStringLiteral("IconDisableColor = %1").arg(RGB(178, 178, 178));
        expected[10] = QStringLiteral("Theme = 3");
        QCOMPARE(Properties(widget.Button()), expected);
        QVERIFY(widget.Button().tmrCheck().Enabled());   // a live program: the hover poll runs
        saved.controls.push_back(widget.SaveDesign());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Saving must give back the file exactly: the same keys, order, formatting and encoding, with
    // no default values written out.
    QCOMPARE(QString::fromUtf8(platform::DesignFile::Format(saved)), QString::fromUtf8(file.readAll()));
}

QTEST_MAIN(ButtonPersistenceTest)
#include "tst_buttonpersistence.moc"
