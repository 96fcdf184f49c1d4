/*
 * Checks the text form of a Design: Format writes controls as [name] sections of key = value
 * lines, Parse reads such text back and reports each problem through a callback while keeping
 * every other line, and Load and Save go through a file on disk. Round trips compare designs
 * through Dump, which lists each control's kind and stored values in order. Warning texts are
 * compared word for word, each prefixed with the name given to Parse and the line number. Keys and
 * section names are matched without regard to case, as the mixed-case writes and reads and the
 * duplicate checks show.
 */
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include "platform/base/Colour.h"
#include "platform/store/DesignFile.h"

using platform::Design;
using platform::DesignFile::Format;
using platform::DesignFile::Parse;

namespace {

// Every stored value of a control as "key = value" lines, to compare designs.
QStringList Dump(const Design& design)
{
    QStringList lines;
    for (const auto& control : design.controls) {
        // The kind goes on the section's first line, so a section without a kind line dumps as
        // "[B] kind " with a trailing space.
        lines << QStringLiteral("[%1] kind %2").arg(control.name, control.kind);
        for (const auto& entry : control.properties.Entries())
            lines << entry.key + QStringLiteral(" = ") + platform::FormatStoredValue(entry.value);
    }
    return lines;
}

Design ParseQuietly(const QByteArray& text, QStringList* warnings)
{
    // Every warning starts with the name f.design; the lambda keeps a pointer to the caller's
    // list, which must outlive the call.
    return Parse(text, QStringLiteral("f.design"), [warnings](const QString& line) { *warnings << line; });
}

platform::PictureData NoisyPng(int size)
{
    // Colours change from pixel to pixel, so at size 24 the stored picture data is long enough to
    // wrap onto continuation lines.
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    return {platform::Picture::FromImage(image)->Data()};
}

} // namespace

class DesignFileTest : public QObject {
    Q_OBJECT

private slots:
    void textRoundTrips_data();
    void textRoundTrips();
    void wholeDesignRoundTrips();
    void mainWindowLayout();
    void badLinesWarnAndKeepTheRest_data();
    void badLinesWarnAndKeepTheRest();
    void missingFileGivesEmptyDesign();
    void truncatedPictureFallsBackOnce();
};

void DesignFileTest::textRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("Chinese") << QStringLiteral("解析");
    QTest::newRow("quotes and backslashes") << QStringLiteral(R"(say "hi" \ C:\dir\)");
    QTest::newRow("line breaks and tab") << QStringLiteral("one\ntwo\r\nthree\tfour");
    QTest::newRow("control character") << QString(QChar(1)) + u'x' + QChar(0x7f);
    QTest::newRow("outer spaces kept") << QStringLiteral("  padded  ");
    QTest::newRow("looks like a comment or section") << QStringLiteral("# [x] = ; y");
    QTest::newRow("character beyond 16 bits") << QString::fromUcs4(U"\U0001F600 ok");
    // A lone surrogate is not valid UTF-16, yet it must come back from the quoted form unchanged.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a';
}

void DesignFileTest::textRoundTrips()
{
    QFETCH(QString, text);
    Design design;
    // Stored under "caption" and read back under "Caption", so the test passes only if key lookup
    // ignores case; the default "absent" makes a lost key fail the comparison.
    design.Add(QStringLiteral("StylerButton1"), QStringLiteral("StylerButton")).properties.Set(u"caption", text);
    QStringList warnings;
    const Design back = ParseQuietly(Format(design), &warnings);
    QCOMPARE(warnings, QStringList{});
    QCOMPARE(back.controls.at(0).properties.ReadString(u"Caption", QStringLiteral("absent")), text);
}

void DesignFileTest::wholeDesignRoundTrips()
{
    Design design;
    auto& one = design.Add(QStringLiteral("StylerButton1"), QStringLiteral("StylerButton")).properties;
    one.Set(u"_extentx", qint64(2990));
    one.Set(u"Caption", QStringLiteral("解析"));
    one.Set(u"CaptionOffsetX", qint64(-3));
    one.Set(u"ForeColor", qint64(-2147483648));   // a system colour keeps its top bit
    one.Set(u"Enabled", false);
    platform::StdFont font{QStringLiteral("宋体"), 8.25, 700, true, true, true, 134};
    one.Set(u"Font", font);
    one.Set(u"Icon", NoisyPng(24));   // long enough to wrap onto continuation lines
    one.Set(u"RoundedValue", qint64(0));
    auto& two = design.Add(QStringLiteral("StylerButton2"), QStringLiteral("StylerButton")).properties;
    two.Set(u"FocusDottedRect", true);
    font.Size = 10.1;   // no exact binary fraction
    two.Set(u"Font", font);

    const QByteArray text = Format(design);
    // A line break followed by four spaces continues a value on the next line, so the icon data
    // must have been wrapped.
    QVERIFY(text.contains("\n    "));
    QStringList warnings;
    const Design back = ParseQuietly(text, &warnings);
    QCOMPARE(warnings, QStringList{});
    QCOMPARE(Dump(back), Dump(design));
    QCOMPARE(Format(back), text);   // the same design always gives the same text
}

void DesignFileTest::mainWindowLayout()
{
    Design design;
    auto& bag = design.Add(QStringLiteral("StylerButton1"), QStringLiteral("StylerButton")).properties;
    // _extentx is written with its leading underscore, since key names allow letters, digits and
    // _.
    bag.WriteInt32(u"_extentx", 2990, 0);
    bag.WriteString(u"Caption", QStringLiteral("解析"), {});
    // RGB(183, 182, 186) is stored as 183 + 182·256 + 186·65536 = 12236471, the number expected in
    // the text below.
    bag.WriteInt32(u"CaptionDisableColor", platform::RGB(183, 182, 186), platform::RGB(212, 212, 212));
    bag.WriteFont(u"Font", platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134), nullptr);
    design.Add(QStringLiteral("Label1"), QStringLiteral("Label"));
    // The exact text: keys in lower case, one blank line between sections, and a control with no
    // values written as its section line and kind line only.
    QCOMPARE(QString::fromUtf8(Format(design)), QStringLiteral("[StylerButton1]\n"
                                                                "kind = StylerButton\n"
                                                                "_extentx = 2990\n"
                                                                "caption = \"解析\"\n"
                                                                "captiondisablecolor = 12236471\n"
                                                                "font = \"微软雅黑\", 9, weight 400, charset 134\n"
                                                                "\n"
                                                                "[Label1]\n"
                                                                "kind = Label\n"));
}

void DesignFileTest::badLinesWarnAndKeepTheRest_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("kept");

    // What Dump gives when both theme and caption survive: section B with no kind line, then its
    // two values.
    const QStringList both{"[B] kind ", "theme = 3", "caption = \"x\""};
    QTest::newRow("line not understood") << QByteArray("[B]\ntheme = 3\nthis is nonsense\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] \"this is nonsense\" is not understood (expected [name], key = value or "
                       "# comment)"} << both;
    QTest::newRow("value of unknown syntax") << QByteArray("[B]\ntheme = 3\nforecolor = 3x\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] forecolor = 3x: not a quoted text, a whole number, true/false, a font "
                       "description or base64: picture data; the key is ignored and its default used"} << both;
    // 20 digits exceed the 64-bit range of about 9.2·10^18; this text also has no line break after
    // its last line, which must still be read.
    QTest::newRow("number too large") << QByteArray("[B]\ntheme = 3\nforecolor = 99999999999999999999\ncaption = \"x\"")
        << QStringList{"f.design:3: [B] forecolor = 99999999999999999999: the number is too large; the key is "
                       "ignored and its default used"} << both;
    QTest::newRow("empty value") << QByteArray("[B]\ntheme = 3\nforecolor =\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] forecolor = : the value is missing; the key is ignored and its default used"}
        << both;
    // When a value is bad, its key is dropped, so caption is missing from kept while the rest of
    // the section stays.
    QTest::newRow("unknown escape") << QByteArray("[B]\ntheme = 3\ncaption = \"a\\q\"\n")
        << QStringList{"f.design:3: [B] caption = \"a\\q\": unknown escape \\q in quoted text; the key is ignored "
                       "and its default used"} << QStringList{"[B] kind ", "theme = 3"};
    QTest::newRow("file cut inside a text") << QByteArray("[B]\ntheme = 3\ncaption = \"解")
        << QStringList{"f.design:3: [B] caption = \"解: quoted text has no closing quote; the key is ignored and "
                       "its default used"} << QStringList{"[B] kind ", "theme = 3"};
    QTest::newRow("file cut inside a font") << QByteArray("[B]\ntheme = 3\nfont = \"微软雅黑\", 9, wei")
        << QStringList{"f.design:3: [B] font = \"微软雅黑\", 9, wei: font item \"wei\" is not understood (expected "
                       "weight 1..1000, charset 0..255, italic, underline or strikethrough, each once); the key is "
                       "ignored and its default used"} << QStringList{"[B] kind ", "theme = 3"};
    QTest::newRow("font size not a number") << QByteArray("[B]\nfont = \"宋体\", big\n")
        << QStringList{"f.design:2: [B] font = \"宋体\", big: font size \"big\" is not a number above 0; the key is "
                       "ignored and its default used"} << QStringList{"[B] kind "};
    QTest::newRow("picture data not base64") << QByteArray("[B]\nicon = base64:@@@@\ntheme = 3\n")
        << QStringList{"f.design:2: [B] icon = base64:@@@@: picture data is not valid base64; the key is ignored "
                       "and its default used"} << QStringList{"[B] kind ", "theme = 3"};
    QTest::newRow("key before any section") << QByteArray("theme = 3\n[B]\ntheme = 3\ncaption = \"x\"\n")
        << QStringList{"f.design:1: theme = 3 stands outside any [control] section and is ignored"} << both;
    // Only the bad header warns: theme = 1 and the unreadable x y line under it are skipped
    // without warnings of their own.
    QTest::newRow("bad section header skips its lines") << QByteArray("[B\ntheme = 1\nx y\n[B]\ntheme = 3\ncaption = \"x\"")
        << QStringList{"f.design:1: \"[B\" is not a section header of the form [ControlName]; the lines up to the "
                       "next section are ignored"} << both;
    // Section names match without regard to case, so [b] repeats [B], and its theme = 1 never
    // replaces 3.
    QTest::newRow("section given twice") << QByteArray("[B]\ntheme = 3\ncaption = \"x\"\n[b]\ntheme = 1\n")
        << QStringList{"f.design:4: control [b] is given a second time; this section is ignored"} << both;
    QTest::newRow("key given twice") << QByteArray("[B]\ntheme = 1\nTheme = 3\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] theme is given again (first on line 2); the later value is used"} << both;
    QTest::newRow("bad key name") << QByteArray("[B]\ntheme = 3\nfore color = 1\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] \"fore color\" is not a key name (letters, digits and _ only); the line is "
                       "ignored"} << both;
    // Only the line whose bytes are not UTF-8 is lost; the caption line after it still counts.
    QTest::newRow("line that is not UTF-8") << QByteArray("[B]\ntheme = 3\ncaption = \"\xff\xfe\"\ncaption = \"x\"\n")
        << QStringList{"f.design:3: [B] the line is not valid UTF-8 and is ignored"} << both;
    // A leading byte order mark, CRLF line ends and lines starting with # or ; give no warning,
    // and kind = K sets the control's kind instead of becoming a stored value.
    QTest::newRow("byte order mark, CRLF, comments, kind") << QByteArray("\xEF\xBB\xBF# saved\r\n[B]\r\nkind = K\r\n"
                                                                         "; note\r\ntheme = 3\r\n")
        << QStringList{} << QStringList{"[B] kind K", "theme = 3"};
}

void DesignFileTest::badLinesWarnAndKeepTheRest()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, kept);
    QStringList got;
    const Design design = ParseQuietly(text, &got);
    QCOMPARE(got, warnings);
    QCOMPARE(Dump(design), kept);
}

void DesignFileTest::missingFileGivesEmptyDesign()
{
    QTemporaryDir dir;
    // A new QTemporaryDir starts empty, so this path does not exist yet; the directory and its
    // files are removed when dir is destroyed.
    const QString path = dir.filePath(QStringLiteral("Form1.design"));
    QStringList warnings;
    const Design design = platform::DesignFile::Load(path, [&](const QString& line) { warnings << line; });
    QVERIFY(design.controls.empty());
    QCOMPARE(warnings, QStringList{path + ": the design file does not exist; every control takes its defaults"});

    // Saving then loading gives the design back, and leaves no temporary file behind.
    Design saved;
    saved.Add(QStringLiteral("StylerButton1"), QStringLiteral("StylerButton")).properties.Set(u"theme", qint64(3));
    QString error;
    // Save reports failure through its return value and puts the reason into error for the failure
    // message.
    QVERIFY2(platform::DesignFile::Save(path, saved, &error), qPrintable(error));
    warnings.clear();
    QCOMPARE(Dump(platform::DesignFile::Load(path, [&](const QString& line) { warnings << line; })), Dump(saved));
    QCOMPARE(warnings, QStringList{});
    // Only Form1.design may be left in the directory, so nothing else that Save creates along the
    // way may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Form1.design"});
}

void DesignFileTest::truncatedPictureFallsBackOnce()
{
    Design design;
    auto& bag = design.Add(QStringLiteral("B"), QStringLiteral("StylerButton")).properties;
    bag.Set(u"theme", qint64(3));
    bag.Set(u"icon", NoisyPng(24));
    const QByteArray full = Format(design);
    // Cut the file at whole base64 groups and in between: each cut gives one warning,
    // from the reader (not base64) or from the picture read (not an image).
    for (qsizetype cut = full.indexOf("base64:") + 11; cut < full.size() - 40; cut += 37) {
        QStringList warnings;
        const Design back = ParseQuietly(full.left(cut), &warnings);
        const auto& properties = back.controls.at(0).properties;
        // A cut picture reads as absent, so the given default of nullptr comes back.
        QVERIFY2(properties.ReadPicture(u"Icon", nullptr) == nullptr, qPrintable(QString::number(cut)));
        // Theme comes before the icon in the text, so every cut keeps it, and it reads 3 rather
        // than the default 1.
        QCOMPARE(properties.ReadInt32(u"Theme", 1), 3);
        QVERIFY2(warnings.size() == 1 && warnings.first().contains(u"icon = base64:"),
                 qPrintable(warnings.join(u'\n')));
    }
}

QTEST_GUILESS_MAIN(DesignFileTest)
#include "tst_designfile.moc"
