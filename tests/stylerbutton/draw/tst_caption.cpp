/*
 * Checks DrawCaption by rebuilding the expected face by hand: CaptionPosition gives the plain
 * position, each listed copy is printed there in its pen at its displacement, and the two images
 * must match exactly. Every surface is prepared the same way, with 20-point weight-700 Tahoma, a
 * white background and the caller's green pen. Other tests cover the pen left behind, failures
 * whose error text mentions "Offset", surfaces too small to hold the caption, an empty caption and
 * the caption offsets. InkBox measures everything that is not white.
 */
#include <QtTest/QtTest>

#include "platform/surface/Surface.h"
#include "stylerbutton/draw/Caption.h"
#include "tests/common/PixelProbe.h"

using probe::kWhite;
using platform::ColourValue;
using platform::RGB;

namespace {

// Pen colours that tell the copies apart.
constexpr ColourValue kCaller = RGB(0, 128, 0);   // the pen the caller set
// Each pen is a distinct pure colour, so a pixel shows which copy put it there.
constexpr ColourValue kEffect = RGB(255, 0, 0);   // CaptionEffectColor
constexpr ColourValue kFore = RGB(0, 0, 255);     // ForeColor property
constexpr ColourValue kGrey = styler::kCaptionEffectGrey;
// One bold glyph keeps the ink box small and clear of the 80×40 edges for every effect.
constexpr char kCaption[] = "H";
constexpr int kAlignment = 5;

// The pen and the displacement from the plain position for one printed copy.
struct Copy {
    ColourValue pen;
    int dx, dy;
};

} // namespace
// Needed so QList<Copy> can be a QTest data column.
Q_DECLARE_METATYPE(Copy)
namespace {

// The box of every pixel the caption changed on the white face.
QRect InkBox(const QImage& image)
{
    // An all-white image returns a null QRect, because OR-ing a null rectangle with another gives
    // the other.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (probe::PixelAt(image, x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

void Prepare(platform::Surface& surface)
{
    surface.SetFont(platform::MakeFont(QStringLiteral("Tahoma"), 20, 700));
    surface.SetBackColor(kWhite);
    surface.SetForeColor(kCaller);
}

styler::CaptionStyle Style(int effect, bool enabled = true, QPoint shadow = {2, 2})
{
    styler::CaptionStyle style;
    style.CaptionEffect = effect;
    style.Enabled = enabled;
    // The shadow offsets are narrowed to int16; a value such as 256 still fits and reaches
    // DrawCaption unchanged.
    style.ShadowOffsetX = std::int16_t(shadow.x());
    style.ShadowOffsetY = std::int16_t(shadow.y());
    style.CaptionEffectColor = kEffect;
    style.ForeColor = kFore;
    return style;
}

} // namespace

class CaptionTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the copies an effect must print, in order: pen colour and
    // displacement from the plain position. The renderer's face must equal the face
    // made by printing exactly those copies by hand.
    void effectCopies_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("shadow");
        QTest::addColumn<QList<Copy>>("copies");

        const QPoint shadow(2, 2);
        QTest::newRow("1 plain: one copy in the caller's pen") << 1 << true << shadow << QList<Copy>{{kCaller, 0, 0}};
        QTest::newRow("2 raised: effect up-left, grey down-right, ForeColor on top")
            << 2 << true << shadow << QList<Copy>{{kEffect, -1, -1}, {kGrey, 1, 1}, {kFore, 0, 0}};
        QTest::newRow("3 sunken: effect down-right, grey left on the same line, ForeColor")
            << 3 << true << shadow << QList<Copy>{{kEffect, 1, 1}, {kGrey, -1, 0}, {kFore, 0, 0}};
        QTest::newRow("4 outline: right, left, up, down, then ForeColor")
            << 4 << true << shadow
            << QList<Copy>{{kEffect, 1, 0}, {kEffect, -1, 0}, {kEffect, 0, -1}, {kEffect, 0, 1}, {kFore, 0, 0}};
        QTest::newRow("5 shadow (2,2): 2 right 2 down, then ForeColor")
            << 5 << true << shadow << QList<Copy>{{kEffect, 2, 2}, {kFore, 0, 0}};
        QTest::newRow("5 shadow (0,3): straight down")
            << 5 << true << QPoint(0, 3) << QList<Copy>{{kEffect, 0, 3}, {kFore, 0, 0}};
        QTest::newRow("disabled 4: one plain copy in the caller's pen, no outline")
            << 4 << false << shadow << QList<Copy>{{kCaller, 0, 0}};
    }
    void effectCopies()
    {
        QFETCH(int, effect);
        QFETCH(bool, enabled);
        QFETCH(QPoint, shadow);
        QFETCH(QList<Copy>, copies);

        platform::Surface drawn(80, 40), expected(80, 40);
        Prepare(drawn);
        Prepare(expected);
        QVERIFY(styler::DrawCaption(drawn, kCaption, kAlignment, Style(effect, enabled, shadow)));

        // The text size is measured on the expected surface, whose font matches the drawn one; the
        // caption offsets are zero, as Style leaves them.
        const std::optional<styler::CaptionPoint> at =
            styler::CaptionPosition(80, 40, expected.TextWidth(kCaption), expected.TextHeight(kCaption), kAlignment, 0, 0);
        QVERIFY(at);
        // Copies are printed in list order, so later ones overwrite earlier ones; ForeColor comes
        // last and sits on top.
        for (const Copy& copy : copies) {
            expected.SetForeColor(copy.pen);
            expected.CurrentX = at->X + copy.dx;
            expected.CurrentY = at->Y + copy.dy;
            expected.Print(kCaption);
        }
        // Without this check, a row where neither surface got any ink would pass vacuously.
        QVERIFY(probe::CountOf(expected.Image(), kWhite) < 80 * 40);   // the caption shows at all
        QCOMPARE(drawn.Image(), expected.Image());
    }

    // The copies of the outline reach one pixel beyond the plain caption on every side.
    void outlineSurroundsTheCaption()
    {
        platform::Surface plain(80, 40), outlined(80, 40);
        Prepare(plain);
        Prepare(outlined);
        QVERIFY(styler::DrawCaption(plain, kCaption, kAlignment, Style(1)));
        QVERIFY(styler::DrawCaption(outlined, kCaption, kAlignment, Style(4)));
        // Example: a plain box of (30,10 12×18) must become (29,9 14×20) once outlined.
        QCOMPARE(InkBox(outlined.Image()), InkBox(plain.Image()).adjusted(-1, -1, 1, 1));
    }

    // Result, pen colour left behind and whether anything was drawn.
    void penAndFailures_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<int>("shadowX");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<ColourValue>("penAfter");
        QTest::addColumn<bool>("draws");

        QTest::newRow("1 keeps the caller's pen") << 1 << true << 0 << 2 << true << kCaller << true;
        QTest::newRow("2 leaves ForeColor") << 2 << true << 0 << 2 << true << kFore << true;
        QTest::newRow("3 leaves ForeColor") << 3 << true << 0 << 2 << true << kFore << true;
        QTest::newRow("4 leaves ForeColor") << 4 << true << 0 << 2 << true << kFore << true;
        QTest::newRow("5 leaves ForeColor") << 5 << true << 0 << 2 << true << kFore << true;
        QTest::newRow("effect 0: no caption, pen untouched") << 0 << true << 0 << 2 << true << kCaller << false;
        QTest::newRow("effect 6: no caption, pen untouched") << 6 << true << 0 << 2 << true << kCaller << false;
        QTest::newRow("disabled 5 keeps the caller's pen") << 5 << false << 0 << 2 << true << kCaller << true;
        // The negative vertical offset fails before any pen is set or anything is drawn.
        QTest::newRow("negative CaptionOffsetY: nothing, pen untouched") << 2 << true << -5 << 2 << false << kCaller << false;
        QTest::newRow("negative CaptionOffsetY fails when disabled too") << 1 << false << -5 << 2 << false << kCaller << false;
        // Effect 5 has already set the effect colour as the pen when the shadow offset is
        // rejected, so that colour is left behind.
        QTest::newRow("bad shadow offset, 5: nothing, pen is effect colour") << 5 << true << 0 << -1 << false << kEffect << false;
        // The outline never reads the shadow offsets, so the value -1 does no harm.
        QTest::newRow("bad shadow offset ignored by 4") << 4 << true << 0 << -1 << true << kFore << true;
        QTest::newRow("bad shadow offset ignored when disabled") << 5 << false << 0 << 256 << true << kCaller << true;
    }
    void penAndFailures()
    {
        QFETCH(int, effect);
        QFETCH(bool, enabled);
        QFETCH(int, offsetY);
        QFETCH(int, shadowX);
        QFETCH(bool, succeeds);
        QFETCH(ColourValue, penAfter);
        QFETCH(bool, draws);

        platform::Surface surface(80, 40);
        Prepare(surface);
        styler::CaptionStyle style = Style(effect, enabled, QPoint(shadowX, 2));
        style.CaptionOffsetY = std::int16_t(offsetY);
        QString error;
        QCOMPARE(styler::DrawCaption(surface, kCaption, kAlignment, style, &error), succeeds);
        QCOMPARE(surface.ForeColor(), penAfter);
        // A single non-white pixel is enough to count as drawn.
        QCOMPARE(probe::CountOf(surface.Image(), kWhite) < 80 * 40, draws);
        if (!succeeds)
            QVERIFY2(error.contains("Offset"), qPrintable(error));
    }

    // Surfaces of a few pixels: positions go negative and copies hang off every
    // edge; every effect must draw (clipped) without harm.
    void tinySurfaces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("0x0") << QSize(0, 0);
        QTest::newRow("1x1") << QSize(1, 1);
        QTest::newRow("3x3") << QSize(3, 3);
    }
    void tinySurfaces()
    {
        QFETCH(QSize, size);
        // Ten alignments times five effects makes 50 draws per size; all must succeed, even on
        // 0×0.
        for (int alignment = 0; alignment <= 9; ++alignment) {
            for (int effect = 1; effect <= 5; ++effect) {
                platform::Surface surface(size.width(), size.height());
                Prepare(surface);
                QVERIFY(styler::DrawCaption(surface, kCaption, alignment, Style(effect)));
                QCOMPARE(surface.Image().size(), size);
            }
        }
    }

    void emptyCaptionDrawsNothing()
    {
        platform::Surface surface(80, 40);
        Prepare(surface);
        // An empty caption with the outline effect still returns true but leaves all 3200 pixels
        // white.
        QVERIFY(styler::DrawCaption(surface, QString(), kAlignment, Style(4)));
        QCOMPARE(probe::CountOf(surface.Image(), kWhite), 80 * 40);
    }

    // The copy goes exactly where CaptionPosition puts it: alignment 1 at (1, 0).
    void copyStartsAtThePosition()
    {
        platform::Surface left(80, 40), shifted(80, 40);
        Prepare(left);
        Prepare(shifted);
        styler::CaptionStyle style = Style(1);
        QVERIFY(styler::DrawCaption(left, kCaption, 1, style));
        // Moving the caption 10 right and 3 down must move the ink box by exactly (10, 3).
        style.CaptionOffsetX = 10;
        style.CaptionOffsetY = 3;
        QVERIFY(styler::DrawCaption(shifted, kCaption, 1, style));
        QCOMPARE(InkBox(shifted.Image()), InkBox(left.Image()).translated(10, 3));
    }
};

QTEST_MAIN(CaptionTest)
#include "tst_caption.moc"
