/*
 * Checks the font layer: InstalledFace maps a design face name to a face installed on the test
 * machine, MakeFont builds a StdFont spec and ToQFont turns a spec into a QFont sized in pixels at
 * 96 dpi. Expected faces are fixed names, so the test depends on those faces being installed.
 */
#include <QtTest/QtTest>

#include <QtGui/QFontInfo>
#include <QtGui/QRawFont>

#include "platform/text/Font.h"

using namespace platform;

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void installedFace_data();
    void installedFace();
    void chineseGlyphsAreReal_data();
    void chineseGlyphsAreReal();
    void pixelSizeAt96Dpi_data();
    void pixelSizeAt96Dpi();
    void styleIsHonoured();
};

void FontsTest::installedFace_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("installed");
    // Design names map to the sans or serif face; unknown, empty or faces without Chinese glyphs
    // fall back to sans.
    const QString sans = QStringLiteral("Noto Sans CJK SC"), serif = QStringLiteral("Noto Serif CJK SC");
    QTest::newRow("微软雅黑") << QStringLiteral(u"微软雅黑") << sans;
    QTest::newRow("Microsoft YaHei") << QStringLiteral("Microsoft YaHei") << sans;
    QTest::newRow("宋体") << QStringLiteral(u"宋体") << serif;
    // Matching ignores letter case.
    QTest::newRow("SimSun, other letter case") << QStringLiteral("simsun") << serif;
    QTest::newRow("Tahoma (Latin only on its home platform)") << QStringLiteral("Tahoma") << sans;
    QTest::newRow("an installed face with Chinese glyphs stays") << serif << serif;
    QTest::newRow("an installed face without Chinese glyphs") << QStringLiteral("DejaVu Sans") << sans;
    QTest::newRow("a face that is not installed") << QStringLiteral("No Such Face 123") << sans;
    QTest::newRow("no name") << QString() << sans;
}

void FontsTest::installedFace()
{
    QFETCH(QString, design);
    QFETCH(QString, installed);
    QCOMPARE(InstalledFace(design), installed);
}

void FontsTest::chineseGlyphsAreReal_data()
{
    QTest::addColumn<QString>("design");
    QTest::newRow("Tahoma") << QStringLiteral("Tahoma");
    QTest::newRow("微软雅黑") << QStringLiteral(u"微软雅黑");
    QTest::newRow("宋体") << QStringLiteral(u"宋体");
    QTest::newRow("Arial (not installed)") << QStringLiteral("Arial");
}

// The face that Qt really resolves has the glyphs of a caption: no boxes.
void FontsTest::chineseGlyphsAreReal()
{
    QFETCH(QString, design);
    const QFont font = ToQFont(*MakeFont(design, 9));
    // QFontInfo reports the face Qt really resolves, which must match InstalledFace's choice.
    QCOMPARE(QFontInfo(font).family(), InstalledFace(design));
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    // The ideographs of captions and one Latin letter must each have a glyph.
    for (const char32_t c : {U'解', U'析', U'提', U'取', U'码', U'A'})
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::number(uint(c), 16)));
}

void FontsTest::pixelSizeAt96Dpi_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    // Pixels = points × 96 / 72 rounded: 9 → 12, 8.25 → 11, 10.5 → 14, 12 → 16.
    QTest::newRow("9 pt") << 9.0 << 12;
    QTest::newRow("8.25 pt (the surface's first font)") << 8.25 << 11;
    QTest::newRow("10.5 pt") << 10.5 << 14;
    QTest::newRow("12 pt") << 12.0 << 16;
    // Zero, negative and NaN sizes become 1 pixel; huge sizes stop at 1024.
    QTest::newRow("0 pt is still one pixel") << 0.0 << 1;
    QTest::newRow("negative size") << -9.0 << 1;
    QTest::newRow("absurd size is capped") << 1.0e9 << 1024;
    QTest::newRow("not a number") << qQNaN() << 1;
}

void FontsTest::pixelSizeAt96Dpi()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(ToQFont(*MakeFont(QStringLiteral("Tahoma"), points)).pixelSize(), pixels);
}

void FontsTest::styleIsHonoured()
{
    StdFont spec;
    spec.Weight = 700;
    spec.Italic = true;
    spec.Underline = true;
    spec.Strikethrough = true;
    const QFont font = ToQFont(spec);
    // Weight 700 maps to QFont::Bold.
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(font.italic());
    QVERIFY(font.underline());
    QVERIFY(font.strikeOut());
    // Subpixel antialiasing is turned off in the style strategy.
    QVERIFY(font.styleStrategy() & QFont::NoSubpixelAntialias);
    // A default StdFont gives normal weight and no style flags.
    const QFont plain = ToQFont(StdFont{});
    QCOMPARE(plain.weight(), QFont::Normal);
    QVERIFY(!plain.italic() && !plain.underline() && !plain.strikeOut());
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
