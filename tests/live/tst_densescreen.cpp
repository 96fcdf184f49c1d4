// The button on a screen of more than one device pixel a pixel, as the X server
// shows it: Qt scaled by QT_SCALE_FACTOR, read back from the root window. Beside it
// in the same window: the face as it used to be shown (the logical face drawn by Qt
// without smoothing) and a QLabel with the same caption and font.
//
// Run without QT_SCALE_FACTOR, the program runs itself once for each ratio (1, 2,
// 1.5, 1.25) and fails when one of them fails; with it, it tests that ratio.
// VESKAR_DENSE_SCREENSHOT=PATH saves the window at ratio 2 (docs/hidpi-2x.png).
#include <cmath>
#include <cstdio>

#include <QtCore/QProcess>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "tests/common/NeedsDisplay.h"
#include "platform/raster/Raster.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/paint/DenseFace.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

using styler::StylerButton;
using styler::StylerButtonWidget;

namespace {

const QString kCaption = QStringLiteral("解析");
constexpr QSize kSize(113, 33);
// Widget positions are multiples of 4 logical pixels: on whole device pixels at
// 1.25, 1.5 and 2, so that every widget's pixels start alike.
constexpr int kColumns[] = {12, 148, 284};   // before, now, QLabel
constexpr int kCaptionRow = 28, kPlainRow = 76;

platform::FontRef CaptionFont() { return platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134); }

// The main window's button.
void Dress(StylerButton& b, const QString& caption)
{
    b.SetTheme(3);
    b.SetCaption(caption);
    b.SetFont(CaptionFont());
    b.SetCaptionEffectColor(platform::RGB(255, 255, 255));
}

// The same button off-screen, dressed alike, with the flags the live one has.
struct Twin {
    styler::RecordingHost host;
    StylerButton button{host, kSize.width(), kSize.height()};
    Twin(const QString& caption, StylerButton::State flags)
    {
        button.InitProperties();
        Dress(button, caption);
        button.SetFlagsForTools(flags);
        button.UserControl_Paint();
    }
};

// The face as the widget showed it before: the logical face, drawn by Qt at the
// logical size without smoothing, so that each pixel is a block of device pixels.
class BlocksWidget : public QWidget {
public:
    BlocksWidget(const QImage& face, const QRegion& region, QWidget* parent) : QWidget(parent), face_(face)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMask(region);
        resize(face.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), face_);
    }

private:
    QImage face_;
};

// The screen's device pixels under a rectangle of the window (logical pixels).
QImage OnScreen(const QWidget& window, const QRect& rect)
{
    const QPoint origin = window.mapToGlobal(rect.topLeft());
    QImage image = window.screen()
                       ->grabWindow(0, origin.x(), origin.y(), rect.width(), rect.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QRect DeviceRect(const QRect& logical, double ratio)
{
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
        .toAlignedRect();
}

// Among the aligned 2 × 2 blocks of box where shown differs from plain (the
// caption's ink), the share that is one colour throughout.
double UniformShare(const QImage& shown, const QImage& plain, const QRect& box)
{
    int inked = 0, uniform = 0;
    for (int y = box.top() & ~1; y + 1 <= box.bottom() && y + 1 < shown.height(); y += 2)
        for (int x = box.left() & ~1; x + 1 <= box.right() && x + 1 < shown.width(); x += 2) {
            bool ink = false, same = true;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    ink = ink || shown.pixel(x + i, y + j) != plain.pixel(x + i, y + j);
                    same = same && shown.pixel(x + i, y + j) == shown.pixel(x, y);
                }
            inked += ink;
            uniform += ink && same;
        }
    return inked == 0 ? -1 : double(uniform) / inked;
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

// Empty when shown is expected at every device pixel that `at` says to look at;
// otherwise the first that differs and how many do.
template <typename Where>
QString Mismatch(const QImage& shown, const QImage& expected, Where at)
{
    if (shown.size() != expected.size())
        return QStringLiteral("shown %1x%2, expected %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    QString first;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (!at(QPoint(x, y)) || shown.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1,%2) shows #%3, expected #%4")
                            .arg(x)
                            .arg(y)
                            .arg(shown.pixel(x, y) & RGB_MASK, 6, 16, QChar(u'0'))
                            .arg(expected.pixel(x, y) & RGB_MASK, 6, 16, QChar(u'0'));
        }
    return differing == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first);
}

} // namespace

class DenseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void faceKeepsTheLogicalGeometry();
    void captionIsAtDeviceResolution();
    void screenshot();

private:
    QImage Shown(int column, int row) const
    {
        return OnScreen(*window_, QRect(QPoint(kColumns[column], row), kSize));
    }

    double ratio_ = 1;
    std::unique_ptr<QWidget> window_;
    StylerButtonWidget* button_ = nullptr;
    StylerButtonWidget* plainButton_ = nullptr;
    std::unique_ptr<Twin> twin_, plainTwin_;
};

void DenseScreenTest::initTestCase()
{
    window_ = std::make_unique<QWidget>();
    window_->setWindowFlags(Qt::FramelessWindowHint);
    window_->setGeometry(20, 20, 412, 116);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, QColor(250, 250, 250));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);

    const auto heading = [&](int column, const QString& text) {
        auto* label = new QLabel(text, window_.get());
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(11);
        label->setFont(font);
        label->setGeometry(kColumns[column], 6, kSize.width(), 18);
        label->setAlignment(Qt::AlignCenter);
    };
    heading(0, QStringLiteral("before: pixel blocks"));
    heading(1, QStringLiteral("StylerButton now"));
    heading(2, QStringLiteral("QLabel"));

    const auto button = [&](const QString& caption, int row) {
        auto* b = new StylerButtonWidget(QStringLiteral("StylerButton1"), window_.get());
        b->setGeometry(QRect(QPoint(kColumns[1], row), kSize));
        b->setFocusPolicy(Qt::NoFocus);   // the base look: nothing takes the focus
        b->InitNew();
        Dress(b->Button(), caption);
        return b;
    };
    button_ = button(kCaption, kCaptionRow);
    plainButton_ = button(QString(), kPlainRow);

    const auto label = [&](const QString& caption, int row) {
        auto* l = new QLabel(caption, window_.get());
        l->setFont(platform::ToQFont(*CaptionFont()));
        l->setGeometry(QRect(QPoint(kColumns[2], row), kSize));
        l->setAlignment(Qt::AlignCenter);
    };
    label(kCaption, kCaptionRow);
    label(QString(), kPlainRow);

    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    ratio_ = window_->devicePixelRatioF();
    QCOMPARE(ratio_, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());

    // Before-faces for the flags the live buttons have (no hover: the pointer is
    // elsewhere; no focus), drawn with the old way.
    twin_ = std::make_unique<Twin>(kCaption, button_->Button().Flags());
    plainTwin_ = std::make_unique<Twin>(QString(), plainButton_->Button().Flags());
    for (const auto& [twin, row] : {std::pair{twin_.get(), kCaptionRow}, std::pair{plainTwin_.get(), kPlainRow}}) {
        auto* blocks = new BlocksWidget(twin->button.Surface().Image(), twin->button.Surface().WindowRegion(),
                                        window_.get());
        blocks->move(kColumns[0], row);
        blocks->show();
    }
    // The screen shows the window once the face there is the one just drawn.
    QTRY_VERIFY_WITH_TIMEOUT(Shown(0, kCaptionRow) != Shown(0, kPlainRow), 5000);
    qInfo("device-pixel ratio %g, button flags %s%s%s", ratio_, button_->Button().Flags().Hovering ? "H" : "-",
          button_->Button().Flags().HasFocus ? "F" : "-", button_->Button().Flags().Pressed ? "P" : "-");
}

void DenseScreenTest::cleanupTestCase()
{
    window_.reset();
}

// At ratio 1 the screen shows the face the button draws, pixel for pixel. Above it,
// inside the window region (the logical region, scaled by Qt), the screen shows the
// face as DenseFace shows it; away from the caption that is the logical face, each
// pixel a block, at ratio 2. Outside the region the window behind shows.
void DenseScreenTest::faceKeepsTheLogicalGeometry()
{
    const QImage& face = twin_->button.Surface().Image();
    const QRegion region = twin_->button.Surface().WindowRegion();
    if (ratio_ == 1) {
        QTRY_COMPARE_WITH_TIMEOUT(Mismatch(Shown(1, kCaptionRow), face, [&](QPoint p) { return region.contains(p); }),
                                  QString(), 5000);
        return;
    }
    // What the widget shows, drawn off-screen by the same steps onto whole device pixels.
    styler::paint::DenseFace dense;
    Twin again(kCaption, button_->Button().Flags());
    again.button.UserControl_Paint(dense.Surface(styler::paint::DenseFace::DensityFor(ratio_)));
    const QImage shown = Shown(1, kCaptionRow);   // the device pixels Qt gives the widget's rectangle
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    expected.setDevicePixelRatio(ratio_);
    QPainter painter(&expected);
    dense.Show(painter, ratio_);
    painter.end();
    expected.setDevicePixelRatio(1);

    // Device pixels inside the scaled region, and outside it. Qt rounds the scaled
    // region's edges to whole device pixels: at a fractional ratio a pixel next to
    // the edge may go either way, and is not looked at.
    const auto covers = [&](QPoint p, int margin) {
        return QRectF((p.x() - margin) / ratio_, (p.y() - margin) / ratio_, (1 + 2 * margin) / ratio_,
                      (1 + 2 * margin) / ratio_)
            .toAlignedRect();
    };
    const int margin = ratio_ == std::round(ratio_) ? 0 : 1;
    const auto inside = [&](QPoint p) { return (QRegion(covers(p, margin)) - region).isEmpty(); };
    const auto outside = [&](QPoint p) { return !region.intersects(covers(p, margin)); };
    QTRY_COMPARE_WITH_TIMEOUT(Mismatch(Shown(1, kCaptionRow), expected, inside), QString(), 5000);
    QImage ground(expected.size(), QImage::Format_RGB32);
    ground.fill(QColor(250, 250, 250));
    QCOMPARE(Mismatch(Shown(1, kCaptionRow), ground, outside), QString());

    if (ratio_ == 2) {
        QImage blocks(face.size() * 2, QImage::Format_RGB32);
        platform::EnlargeBlocks(blocks, face, 2);
        const QRect caption = Differing(face, plainTwin_->button.Surface().Image()).adjusted(-1, -1, 1, 1);
        const QRect captionBox(caption.topLeft() * 2, caption.size() * 2);
        const auto awayFromCaption = [&](QPoint p) { return inside(p) && !captionBox.contains(p); };
        QCOMPARE(Mismatch(Shown(1, kCaptionRow), blocks, awayFromCaption), QString());
    }
}

// In the caption's box, the share of inked 2 × 2 blocks of one colour: near 1 for
// the face shown as blocks (text as a magnified bitmap), far lower for the dense
// face, and no higher than a QLabel's with the same text and font.
void DenseScreenTest::captionIsAtDeviceResolution()
{
    if (ratio_ == 1)
        QSKIP("one device pixel a pixel: nothing finer to draw");
    const QRect logical = Differing(twin_->button.Surface().Image(), plainTwin_->button.Surface().Image());
    const QRect box = DeviceRect(logical.adjusted(-1, -1, 1, 1), ratio_);
    const double before = UniformShare(Shown(0, kCaptionRow), Shown(0, kPlainRow), box);
    const double now = UniformShare(Shown(1, kCaptionRow), Shown(1, kPlainRow), box);
    const double label = UniformShare(Shown(2, kCaptionRow), Shown(2, kPlainRow), QRect(QPoint(), box.size() * 2));
    qInfo("ratio %g: inked 2x2 blocks of one colour in the caption: before %.3f, now %.3f, QLabel %.3f", ratio_, before,
          now, label);
    QVERIFY(before > 0 && now >= 0 && label >= 0);
    QVERIFY2(now < 0.5 * before, "the caption is still drawn in blocks");
    QVERIFY2(now <= label + 0.1, "the caption is coarser than a QLabel's");
}

void DenseScreenTest::screenshot()
{
    const QString path = qEnvironmentVariable("VESKAR_DENSE_SCREENSHOT");
    if (path.isEmpty() || ratio_ != 2)
        QSKIP("VESKAR_DENSE_SCREENSHOT=PATH saves the window at ratio 2");
    QVERIFY(OnScreen(*window_, QRect(0, 0, window_->width(), kPlainRow - 4)).save(path));
}

// The ratios a run without QT_SCALE_FACTOR goes through, each in a program of its own
// (Qt takes the factor once, at start).
int RunEveryRatio(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int failed = 0, skipped = 0;
    const QStringList ratios{"1", "2", "1.5", "1.25"};
    for (const QString& ratio : ratios) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), arguments);
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
            ++failed;
            continue;
        }
        failed += child.exitCode() != 0 && child.exitCode() != test_display::kSkipExitCode;
        skipped += child.exitCode() == test_display::kSkipExitCode;
    }
    if (failed != 0)
        return 1;
    return skipped == ratios.size() ? test_display::kSkipExitCode : 0;
}

int main(int argc, char** argv)
{
    if (test_display::SkipWithout("an X display"))
        return test_display::kSkipExitCode;
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return RunEveryRatio(argc, argv);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != u"xcb") {
        std::fprintf(stderr, "SKIP: reads the screen back from an X server (xcb), not %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return test_display::kSkipExitCode;
    }
    if (QGuiApplication::primaryScreen()->depth() < 24) {
        std::fprintf(stderr, "SKIP: needs a true-colour screen (24 bits) to compare pixels exactly\n");
        return test_display::kSkipExitCode;
    }
    DenseScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densescreen.moc"
