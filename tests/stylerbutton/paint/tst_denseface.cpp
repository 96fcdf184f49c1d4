// The face for a high-density screen: the repaint's geometry enlarged in blocks,
// icon and caption at device resolution, and the face shown at the screen's ratio.
#include <cmath>

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"
#include "platform/surface/Picture.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/paint/DenseFace.h"

using platform::RGB;
using styler::StylerButton;
using styler::paint::DenseFace;

namespace {

// A 16 × 16 disc on the magenta key colour.
QImage Disc()
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(255, 0, 255));
    QPainter p(&icon);   // no antialiasing: the key colour stays exact around the disc
    p.setPen(QColor(20, 110, 40));
    p.setBrush(QColor(60, 180, 90));
    p.drawEllipse(QRect(1, 1, 13, 13));
    return icon;
}

// What a test row sets on a new button of 113 × 33 (the main window's size).
struct Dress {
    int theme = 3;
    bool enabled = true;
    StylerButton::State flags;
    int effect = 1;
    int iconAlignment = 0;   // 0: no icon
    QString caption = QStringLiteral("解析");
    QSize size{113, 33};
};

Dress Dressed(int theme, bool enabled = true, StylerButton::State flags = {}, int effect = 1, int iconAlignment = 0)
{
    Dress d;
    d.theme = theme;
    d.enabled = enabled;
    d.flags = flags;
    d.effect = effect;
    d.iconAlignment = iconAlignment;
    return d;
}

struct Button {
    styler::RecordingHost host;
    StylerButton button;

    explicit Button(const Dress& d, const QString& caption) : button(host, d.size.width(), d.size.height())
    {
        button.InitProperties();
        button.SetTheme(d.theme);
        button.SetCaption(caption);
        button.SetFont(platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134));
        button.SetCaptionEffect(d.effect);
        button.SetShadowOffsetX(3);
        button.SetShadowOffsetY(2);
        button.SetCaptionEffectColor(RGB(255, 255, 255));
        if (d.iconAlignment != 0) {
            button.SetIcon(platform::Picture::FromImage(Disc()));
            button.SetIconAlignment(d.iconAlignment);
        }
        button.SetEnabled(d.enabled);
        button.SetFlagsForTools(d.flags);
    }
    explicit Button(const Dress& d) : Button(d, d.caption) {}
};

// The button's face, and the face its paint request leaves on a twin of a density.
struct Faces {
    QImage face, dense;
};
Faces Paint(const Dress& d, int density, const QString& caption)
{
    Button b(d, caption);
    DenseFace twin;
    b.button.UserControl_Paint(twin.Surface(density));
    return {b.button.Surface().Image().copy(), twin.Surface().Image().copy()};
}
Faces Paint(const Dress& d, int density) { return Paint(d, density, d.caption); }

QImage Enlarged(const QImage& face, int density)
{
    QImage big(face.width() * density, face.height() * density, QImage::Format_RGB32);
    platform::EnlargeBlocks(big, face, density);
    return big;
}

// The smallest rectangle of pixels where two images of one size differ.
QRect Differing(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The first pixel outside box where the images differ, or nothing.
QString FirstDifferenceOutside(const QImage& shown, const QImage& expected, const QRect& box)
{
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!box.contains(x, y) && shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1,%2) is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y) & RGB_MASK, 6, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y) & RGB_MASK, 6, 16, QChar(u'0'));
    return {};
}

// Among the aligned k × k blocks where shown differs from plain (the caption's ink),
// the share that is one colour throughout: 1 for text enlarged from logical pixels.
double UniformShare(const QImage& shown, const QImage& plain, int k)
{
    int inked = 0, uniform = 0;
    for (int y = 0; y + k <= shown.height(); y += k)
        for (int x = 0; x + k <= shown.width(); x += k) {
            bool ink = false, same = true;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    ink = ink || shown.pixel(x + i, y + j) != plain.pixel(x + i, y + j);
                    same = same && shown.pixel(x + i, y + j) == shown.pixel(x, y);
                }
            inked += ink;
            uniform += ink && same;
        }
    return inked == 0 ? -1 : double(uniform) / inked;
}

// The ink of each line crossing row y (darkness summed over each run of touched pixels).
QList<double> LineWeights(const QImage& image, int y)
{
    QList<double> weights;
    double run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double ink = 1.0 - qRed(image.pixel(x, y)) / 255.0;
        if (ink > 0.002) {
            run += ink;
        } else if (run > 0) {
            weights << run;
            run = 0;
        }
    }
    return weights;
}

void AddLooks(int density)
{
    const StylerButton::State hover{false, true, false}, focus{false, false, true}, pressed{true, false, true};
    for (int theme = 1; theme <= 3; ++theme) {
        QTest::addRow("theme %d base, density %d", theme, density) << Dressed(theme) << density;
        QTest::addRow("theme %d hover, density %d", theme, density) << Dressed(theme, true, hover) << density;
        QTest::addRow("theme %d focused (dots), density %d", theme, density) << Dressed(theme, true, focus) << density;
        QTest::addRow("theme %d pressed, density %d", theme, density) << Dressed(theme, true, pressed) << density;
        QTest::addRow("theme %d disabled with icon, density %d", theme, density)
            << Dressed(theme, false, focus, 1, 1) << density;
        QTest::addRow("theme %d icon right, density %d", theme, density) << Dressed(theme, true, {}, 1, 2) << density;
    }
    QTest::addRow("theme 0 hovering: dots only, density %d", density) << Dressed(0, true, hover) << density;
    for (int effect = 2; effect <= 5; ++effect)
        QTest::addRow("effect %d, density %d", effect, density) << Dressed(3, true, {}, effect, 1) << density;
}

} // namespace

Q_DECLARE_METATYPE(Dress)

class DenseFaceTest : public QObject {
    Q_OBJECT
private slots:
    void densityFor_data();
    void densityFor();
    void buttonFaceIsUnchanged_data();
    void buttonFaceIsUnchanged();
    void atDensityOneTheTwinIsTheFace_data();
    void atDensityOneTheTwinIsTheFace();
    void geometryIsTheFaceEnlarged_data();
    void geometryIsTheFaceEnlarged();
    void captionEdgesAreAtDeviceResolution_data();
    void captionEdgesAreAtDeviceResolution();
    void effectOffsetsScale_data();
    void effectOffsetsScale();
    void tinyButtons_data();
    void tinyButtons();
    void shownOneForOneAtTheDensity();
    void nothingShownBeforeAPaint_data();
    void nothingShownBeforeAPaint();
    void shownStrokesKeepTheirWeight_data();
    void shownStrokesKeepTheirWeight();
};

void DenseFaceTest::densityFor_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("density");
    QTest::newRow("below 1") << 0.75 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("a hair above 1 is 1") << 1.00001 << 1;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("a hair above 2 is 2") << 2.00001 << 2;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("far above the densest") << 100.0 << platform::Surface::kMaxDensity;
    QTest::newRow("not a number") << std::nan("") << 1;
}

void DenseFaceTest::densityFor()
{
    QFETCH(double, ratio);
    QFETCH(int, density);
    QCOMPARE(DenseFace::DensityFor(ratio), density);
}

void DenseFaceTest::buttonFaceIsUnchanged_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<int>("density");
    AddLooks(2);
}

// The button draws its own face as it always did, twin or not: the same pixels,
// region, work rectangle and pen.
void DenseFaceTest::buttonFaceIsUnchanged()
{
    QFETCH(Dress, dress);
    QFETCH(int, density);
    Button plain(dress), twinned(dress);
    plain.button.UserControl_Paint();
    DenseFace twin;
    twinned.button.UserControl_Paint(twin.Surface(density));
    QCOMPARE(twinned.button.Surface().Image(), plain.button.Surface().Image());
    QVERIFY(twinned.button.Surface().WindowRegion() == plain.button.Surface().WindowRegion());
    QVERIFY(twinned.button.WorkRect() == plain.button.WorkRect());
    QCOMPARE(twinned.button.Surface().ForeColor(), plain.button.Surface().ForeColor());
}

void DenseFaceTest::atDensityOneTheTwinIsTheFace_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<int>("density");
    AddLooks(1);
}

// Enlarging before the last two steps and drawing them again keeps the design's
// order: at density 1 nothing can tell the twin from the face.
void DenseFaceTest::atDensityOneTheTwinIsTheFace()
{
    QFETCH(Dress, dress);
    const Faces faces = Paint(dress, 1);
    QCOMPARE(faces.dense, faces.face);
}

void DenseFaceTest::geometryIsTheFaceEnlarged_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<int>("density");
    AddLooks(2);
    AddLooks(3);
}

// Gradients, strips, outlines, focus dots and the icon are the logical face's, each
// pixel a block; only the caption's box (k times the logical one, a pixel wider all
// round for the finer glyphs' reach) holds other pixels.
void DenseFaceTest::geometryIsTheFaceEnlarged()
{
    QFETCH(Dress, dress);
    QFETCH(int, density);
    const Faces faces = Paint(dress, density);
    const Faces uncaptioned = Paint(dress, density, QString());
    const QRect caption = Differing(faces.face, uncaptioned.face).adjusted(-1, -1, 1, 1);
    const QRect box(caption.topLeft() * density, caption.size() * density);
    QCOMPARE(faces.dense.size(), faces.face.size() * density);
    QCOMPARE(FirstDifferenceOutside(faces.dense, Enlarged(faces.face, density), box), QString());
    QCOMPARE(FirstDifferenceOutside(uncaptioned.dense, Enlarged(uncaptioned.face, density), QRect()), QString());
}

void DenseFaceTest::captionEdgesAreAtDeviceResolution_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<int>("density");
    for (int density : {2, 3}) {
        QTest::addRow("plain caption, density %d", density) << Dress() << density;
        QTest::addRow("outline effect, density %d", density) << Dressed(3, true, {}, 4) << density;
        QTest::addRow("disabled, density %d", density) << Dressed(3, false) << density;
        QTest::addRow("theme 1, density %d", density) << Dressed(1) << density;
    }
}

// Where the caption has ink, an enlarged face has blocks of one colour only (text
// as magnified bitmaps); the dense face's glyph edges run through the blocks.
void DenseFaceTest::captionEdgesAreAtDeviceResolution()
{
    QFETCH(Dress, dress);
    QFETCH(int, density);
    const Faces faces = Paint(dress, density);
    const Faces plain = Paint(dress, density, QString());
    const double enlarged = UniformShare(Enlarged(faces.face, density), Enlarged(plain.face, density), density);
    const double dense = UniformShare(faces.dense, plain.dense, density);
    QCOMPARE(enlarged, 1.0);
    QVERIFY2(dense >= 0 && dense < 0.5 * enlarged,
             qPrintable(QStringLiteral("%1 of the inked blocks are of one colour").arg(dense)));
}

void DenseFaceTest::effectOffsetsScale_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("density");
    QTest::addColumn<QMargins>("grows");   // the caption's box beyond the plain caption's, in logical pixels
    for (int density : {1, 2, 3}) {
        QTest::addRow("4 outline: one each way, density %d", density) << 4 << density << QMargins(1, 1, 1, 1);
        QTest::addRow("5 shadow at (3, 2), density %d", density) << 5 << density << QMargins(0, 0, 3, 2);
    }
}

// The effect copies lie the design's offsets times the density from the caption:
// the box of the pixels a caption changes grows by them. The caption in black and
// the copies in red change the same faint edge pixels of the light face.
void DenseFaceTest::effectOffsetsScale()
{
    QFETCH(int, effect);
    QFETCH(int, density);
    QFETCH(QMargins, grows);
    const auto dense = [&](int withEffect, const QString& caption) {
        Dress dress;
        dress.effect = withEffect;
        Button b(dress, caption);
        b.button.SetCaptionEffectColor(RGB(255, 0, 0));
        DenseFace twin;
        b.button.UserControl_Paint(twin.Surface(density));
        return twin.Surface().Image().copy();
    };
    const QImage none = dense(1, QString());
    const QRect plain = Differing(dense(1, QStringLiteral("解析")), none);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(Differing(dense(effect, QStringLiteral("解析")), none), plain.marginsAdded(grows * density));
}

void DenseFaceTest::tinyButtons_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<int>("density");
    for (QSize size : {QSize(1, 1), QSize(2, 3), QSize(5, 4), QSize(8, 8)}) {
        Dress d;
        d.size = size;
        d.iconAlignment = 2;
        QTest::addRow("%dx%d with icon and caption, density 2", size.width(), size.height()) << d << 2;
        QTest::addRow("%dx%d with icon and caption, density 3", size.width(), size.height()) << d << 3;
    }
}

// Clipped icons and captions on buttons a few pixels wide: nothing outside the twin.
void DenseFaceTest::tinyButtons()
{
    QFETCH(Dress, dress);
    QFETCH(int, density);
    const Faces faces = Paint(dress, density);
    QCOMPARE(faces.dense.size(), dress.size * density);
}

void DenseFaceTest::shownOneForOneAtTheDensity()
{
    const Dress dress;
    Button b(dress);
    DenseFace face;
    b.button.UserControl_Paint(face.Surface(2));
    QImage screen(226, 66, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    QPainter painter(&screen);
    face.Show(painter, 2);
    painter.end();
    screen.setDevicePixelRatio(1);
    QImage twin = face.Surface().Image().copy();
    twin.setDevicePixelRatio(1);
    QCOMPARE(screen, twin);
}

void DenseFaceTest::nothingShownBeforeAPaint_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("2") << 2.0;
    QTest::newRow("1.5") << 1.5;
}

// A host may be asked to paint before the button ever drew its face there.
void DenseFaceTest::nothingShownBeforeAPaint()
{
    QFETCH(double, ratio);
    DenseFace face;
    QImage screen = probe::Fixture(40, 20);
    screen.setDevicePixelRatio(ratio);
    QPainter painter(&screen);
    face.Show(painter, ratio);
    painter.end();
    QCOMPARE(probe::CountOther(screen, probe::kSentinel), 0);
}

void DenseFaceTest::shownStrokesKeepTheirWeight_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("offset");   // logical pixels from the device's origin
    for (double ratio : {1.25, 1.5, 1.75})
        for (int offset : {0, 1, 2, 3})
            QTest::addRow("%.2f at %d", ratio, offset) << ratio << offset;
}

// One-pixel lines every third pixel, shown at a fractional ratio: each keeps the
// ratio's weight in device pixels, where the face drawn as blocks makes some lines
// one device pixel and others two.
void DenseFaceTest::shownStrokesKeepTheirWeight()
{
    QFETCH(double, ratio);
    QFETCH(int, offset);
    constexpr int kW = 60, kH = 4;
    const auto lines = [](platform::Surface& s) {
        s.SetBackColor(RGB(255, 255, 255));
        for (int x = 3; x < kW - 3; x += 3)
            for (int y = 0; y < kH; ++y)
                s.PSet(x, y, RGB(0, 0, 0));
    };
    const auto screen = [&] {
        QImage image(int(std::ceil((kW + offset) * ratio)) + 1, int(std::ceil(kH * ratio)), QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDevicePixelRatio(ratio);
        return image;
    };
    DenseFace face;
    platform::Surface& dense = face.Surface(DenseFace::DensityFor(ratio));
    dense.Resize(kW, kH);
    lines(dense);
    QImage shown = screen();
    QPainter painter(&shown);
    painter.translate(offset, 0);
    face.Show(painter, ratio);
    painter.end();
    for (double weight : LineWeights(shown, 2))
        QVERIFY2(std::abs(weight - ratio) < 0.03,
                 qPrintable(QStringLiteral("a line of %1 at %2").arg(weight).arg(ratio)));

    // The same lines drawn as blocks, as before: the test tells the two apart.
    platform::Surface flat(kW, kH);
    lines(flat);
    QImage blocks = screen();
    QPainter blockPainter(&blocks);
    blockPainter.translate(offset, 0);
    blockPainter.drawImage(QPointF(0, 0), flat.Image());
    blockPainter.end();
    const QList<double> blockWeights = LineWeights(blocks, 2);
    QVERIFY(!blockWeights.isEmpty());
    QVERIFY(*std::max_element(blockWeights.begin(), blockWeights.end())
            - *std::min_element(blockWeights.begin(), blockWeights.end()) > 0.9);
}

QTEST_MAIN(DenseFaceTest)
#include "tst_denseface.moc"
