/*
 * Tests PropertyBag, a store of keyed values that are read and written with typed calls. Keys
 * match whatever their letter case and are kept in lower case. A write whose value equals its
 * default stores nothing and removes any earlier entry. A stored value that cannot be read as the
 * requested type gives back the default and sends one warning, prefixed with the bag's origin, to
 * the warning sink. Fonts and pictures come back as new objects with the same contents. Each test
 * slot takes its rows from its `_data` slot through QFETCH; BagAction rows carry their own write
 * calls, and ReadKind picks the typed reader.
 */
#include <functional>

#include <QtTest/QtTest>

#include "platform/base/Colour.h"
#include "platform/store/PropertyBag.h"

using platform::PropertyBag;
using platform::StoredValue;

// Registers StoredValue and the BagAction function type with Qt's metatype system, so both can be
// data-table columns read back by QFETCH.
Q_DECLARE_METATYPE(StoredValue)
using BagAction = std::function<void(PropertyBag&)>;
Q_DECLARE_METATYPE(BagAction)

namespace {

// Chooses which typed reader ReadGivesDefault calls, so one data table can cover every reader.
enum class ReadKind { String, Int16, Int32, Boolean, Font, Picture };

// Builds a solid 2 × 2 picture, for rows that need a picture that is not null.
platform::PictureRef TinyPicture(QRgb colour)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture::FromImage(image);
}

// Reads key as kind, with a default of that kind; true when the default came back.
bool ReadGivesDefault(const PropertyBag& bag, const QString& key, ReadKind kind)
{
    // Each default here is the one the expected warning text names; for example, the Int16 default
    // 2 appears in "the default 2 is used".
    switch (kind) {
    case ReadKind::String: return bag.ReadString(key, QStringLiteral("dflt")) == QStringLiteral("dflt");
    case ReadKind::Int16: return bag.ReadInt16(key, 2) == 2;
    case ReadKind::Int32: return bag.ReadInt32(key, 5) == 5;
    case ReadKind::Boolean: return bag.ReadBoolean(key, true) == true;
    case ReadKind::Font: {
        const auto font = platform::MakeFont(QStringLiteral("Tahoma"), 8.25);
        return bag.ReadFont(key, font) == font;
    }
    // A picture read defaults to null, so getting the default back means getting a null pointer.
    case ReadKind::Picture: return bag.ReadPicture(key, nullptr) == nullptr;
    }
    // Reached only when kind holds no listed enumerator, which counts as no default.
    return false;
}

} // namespace

// Placed at global scope, because the macro specializes a Qt template that has to be specialized
// there.
Q_DECLARE_METATYPE(ReadKind)

class PropertyBagTest : public QObject {
    Q_OBJECT

private slots:
    void keysMatchWithoutLetterCase_data();
    void keysMatchWithoutLetterCase();
    void writeEqualToDefaultStoresNothing_data();
    void writeEqualToDefaultStoresNothing();
    void unusableValueWarnsOnceAndGivesDefault_data();
    void unusableValueWarnsOnceAndGivesDefault();
    void storedObjectsComeBack();
};

void PropertyBagTest::keysMatchWithoutLetterCase_data()
{
    QTest::addColumn<QString>("writtenAs");
    QTest::addColumn<QString>("readAs");
    // The rows change case in both directions, so the match has to ignore case whichever side is
    // upper case.
    QTest::newRow("saved lower case, read as the property") << "theme" << "Theme";
    QTest::newRow("written mixed case, read lower case") << "CaptionOffsetX" << "captionoffsetx";
    QTest::newRow("written upper case, read mixed case") << "ICONDISABLECOLOR" << "IconDisableColor";
}

void PropertyBagTest::keysMatchWithoutLetterCase()
{
    QFETCH(QString, writtenAs);
    QFETCH(QString, readAs);
    PropertyBag bag;
    // The arguments are key, value and default; 3 differs from the default 1, so an entry is
    // stored.
    bag.WriteInt32(writtenAs, 3, 1);
    QCOMPARE(bag.ReadInt32(readAs, 1), 3);
    QCOMPARE(bag.Keys(), QStringList{writtenAs.toLower()});   // kept as the saved window holds it
    bag.WriteInt32(readAs, 2, 1);                                // same key: replaced, not added
    QCOMPARE(bag.Keys().size(), 1);
}

void PropertyBagTest::writeEqualToDefaultStoresNothing_data()
{
    // Each row carries its own write calls, so one test body covers every typed writer.
    QTest::addColumn<BagAction>("write");
    QTest::addColumn<QStringList>("keysAfter");
    // The default used by the font rows.
    const auto font = platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134);
    const auto picture = TinyPicture(qRgb(255, 0, 255));
    QTest::newRow("text equal") << BagAction([](PropertyBag& b) { b.WriteString(u"Caption", {}, {}); }) << QStringList{};
    QTest::newRow("16-bit equal") << BagAction([](PropertyBag& b) { b.WriteInt16(u"ShadowOffsetX", 2, 2); })
                                  << QStringList{};
    QTest::newRow("colour equal") << BagAction([](PropertyBag& b) {
        b.WriteInt32(u"CaptionEffectColor", platform::RGB(200, 200, 200), platform::RGB(200, 200, 200));
    }) << QStringList{};
    QTest::newRow("boolean equal") << BagAction([](PropertyBag& b) { b.WriteBoolean(u"Enabled", true, true); })
                                   << QStringList{};
    // A copy built from the font is a separate object, so this row stores nothing only if
    // WriteFont compares descriptions rather than pointers.
    QTest::newRow("font equal by description, other object") << BagAction([font](PropertyBag& b) {
        b.WriteFont(u"Font", std::make_shared<platform::StdFont>(*font), font);
    }) << QStringList{};
    QTest::newRow("no picture") << BagAction([](PropertyBag& b) { b.WritePicture(u"Icon", nullptr, nullptr); })
                                << QStringList{};
    // Writing 3 stores an entry; writing 1, equal to the default 1, then removes it, leaving no
    // keys.
    QTest::newRow("earlier value removed by a default write") << BagAction([](PropertyBag& b) {
        b.WriteInt32(u"Theme", 3, 1);
        b.WriteInt32(u"Theme", 1, 1);
    }) << QStringList{};
    QTest::newRow("differs from default: stored") << BagAction([](PropertyBag& b) {
        b.WriteInt32(u"CaptionEffectColor", platform::RGB(255, 255, 255), platform::RGB(200, 200, 200));
    }) << QStringList{"captioneffectcolor"};
    QTest::newRow("picture differs from none: stored") << BagAction([picture](PropertyBag& b) {
        b.WritePicture(u"Icon", picture, nullptr);
    }) << QStringList{"icon"};
    // A null font with a non-null default is expected to store nothing.
    QTest::newRow("font of none: nothing to describe") << BagAction([font](PropertyBag& b) {
        b.WriteFont(u"Font", nullptr, font);
    }) << QStringList{};
}

void PropertyBagTest::writeEqualToDefaultStoresNothing()
{
    QFETCH(BagAction, write);
    QFETCH(QStringList, keysAfter);
    PropertyBag bag;
    write(bag);
    QCOMPARE(bag.Keys(), keysAfter);
}

void PropertyBagTest::unusableValueWarnsOnceAndGivesDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<StoredValue>("stored");
    QTest::addColumn<ReadKind>("kind");
    QTest::addColumn<QString>("warning");   // empty: the value is usable, no warning

    const QString at = QStringLiteral("Form1.design:7: [StylerButton1] ");
    QTest::newRow("16-bit offset of 70000") << "captionoffsetx" << StoredValue(qint64(70000)) << ReadKind::Int16
        << at + "captionoffsetx = 70000: out of range for a 16-bit integer (-32768 to 32767); the default 2 is used";
    QTest::newRow("16-bit just below the range") << "shadowoffsety" << StoredValue(qint64(-32769)) << ReadKind::Int16
        << at + "shadowoffsety = -32769: out of range for a 16-bit integer (-32768 to 32767); the default 2 is used";
    // -32768 is the lowest 16-bit value, so it is read as it is, with no warning.
    QTest::newRow("16-bit lowest fits") << "shadowoffsety" << StoredValue(qint64(-32768)) << ReadKind::Int16 << "";
    QTest::newRow("32-bit overflow") << "forecolor" << StoredValue(qint64(4294967296)) << ReadKind::Int32
        << at + "forecolor = 4294967296: out of range for a 32-bit integer (-2147483648 to 2147483647); "
                "the default 5 is used";
    QTest::newRow("text where a number belongs") << "theme" << StoredValue(QStringLiteral("3")) << ReadKind::Int32
        << at + "theme = \"3\": text where a 32-bit integer belongs; the default 5 is used";
    QTest::newRow("number where text belongs") << "caption" << StoredValue(qint64(12)) << ReadKind::String
        << at + "caption = 12: number where text belongs; the default \"dflt\" is used";
    QTest::newRow("1 is no boolean") << "enabled" << StoredValue(qint64(1)) << ReadKind::Boolean
        << at + "enabled = 1: number where true or false belongs; the default true is used";
    // A stored -1 reads as true with no warning, while a stored 1 in the row above warns.
    QTest::newRow("-1 is the platform's true") << "enabled" << StoredValue(qint64(-1)) << ReadKind::Boolean << "";
    QTest::newRow("number where a font belongs") << "font" << StoredValue(qint64(9)) << ReadKind::Font
        << at + "font = 9: number where a font description belongs; the default \"Tahoma\", 8.25, weight 400, "
                "charset 0 is used";
    QTest::newRow("text where a picture belongs") << "icon" << StoredValue(QStringLiteral("a.png")) << ReadKind::Picture
        << at + "icon = \"a.png\": text where picture data belongs; the default none is used";
    // The expected text stops at the opening parenthesis, because the decoder's own reason follows
    // it.
    QTest::newRow("corrupt picture data") << "icon" << StoredValue(platform::PictureData{"not an image"})
        << ReadKind::Picture << at + "icon = base64:bm90IGFuIGltYWdl… (12 bytes): the picture data cannot be decoded (";
}

void PropertyBagTest::unusableValueWarnsOnceAndGivesDefault()
{
    QFETCH(QString, key);
    QFETCH(StoredValue, stored);
    QFETCH(ReadKind, kind);
    QFETCH(QString, warning);
    PropertyBag bag;
    // The origin and the sink have to be set before the read, since the read is what sends the
    // warning.
    bag.SetOrigin(QStringLiteral("Form1.design"), QStringLiteral("StylerButton1"));
    QStringList warnings;
    bag.SetWarningSink([&](const QString& text) { warnings << text; });
    // Set puts the raw value in place with its source line, so values no typed write would produce
    // can be planted.
    bag.Set(key, stored, 7);

    const bool gaveDefault = ReadGivesDefault(bag, key, kind);
    // A row with no warning checks only that the sink stayed empty; its read returns the stored
    // value.
    if (warning.isEmpty()) {
        QVERIFY(warnings.isEmpty());
        return;
    }
    QVERIFY(gaveDefault);
    // Exactly one warning per unusable read; a repeated warning fails here.
    QCOMPARE(warnings.size(), 1);
    // The decoder's own reason for a corrupt picture is not ours to fix: compare up to it.
    QCOMPARE(warnings.first().left(warning.size()), warning);
    QVERIFY(warnings.first().endsWith(u"is used"));
}

void PropertyBagTest::storedObjectsComeBack()
{
    PropertyBag bag;
    auto font = platform::MakeFont(QStringLiteral("微软雅黑"), 9, 700, 134);
    font->Italic = true;
    const auto picture = TinyPicture(qRgb(1, 2, 3));
    // A null default makes sure both writes store an entry.
    bag.WriteFont(u"Font", font, nullptr);
    bag.WritePicture(u"Icon", picture, nullptr);

    // Read with a key in another case, so the case match also holds for fonts.
    const auto fontBack = bag.ReadFont(u"FONT", nullptr);
    QVERIFY(fontBack && fontBack != font);   // a new object with the same description
    QCOMPARE(*fontBack, *font);
    const auto pictureBack = bag.ReadPicture(u"icon", nullptr);
    QVERIFY(pictureBack);
    QCOMPARE(pictureBack->Data(), picture->Data());
    // Masking off the alpha leaves the RGB of the 2 × 2 fill: qRgb(1, 2, 3) is 0x010203, which
    // shows the data was decoded into pixels.
    QCOMPARE(pictureBack->Image().pixel(1, 1) & 0xffffff, 0x010203u);   // decoded, not just kept
}

// Runs the slots under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(PropertyBagTest)
#include "tst_propertybag.moc"
