// The hover poll on a real Wayland compositor: weston with its X11 back end, whose seat's
// pointer follows the X pointer that xdotool moves. Run through
// tests/common/wayland-session.sh --x11, which starts weston and says where; without a
// compositor, or without xdotool, the test is skipped.
//
// A Wayland client learns nothing of the pointer outside its own windows, nor where its
// windows are on the screen: the window is found by moving the pointer into the middle of
// the output, which it always covers, and reading where the window says it was entered.
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "platform/timer/Timer.h"
#include "platform/windowing/EnterLeaveWindowing.h"
#include "platform/windowing/LiveServices.h"
#include "platform/windowing/WidgetHwnd.h"
#include "tests/common/NeedsDisplay.h"
#include "tests/live/LiveFixture.h"
#include "tests/live/ScreenLook.h"

using styler::StylerButton;
using styler::StylerButtonWidget;

namespace {

constexpr int kSettleMs = 3000;     // the longest wait for the compositor to pass a move on
constexpr int kMostPolls = 2;       // polls a button may take to show the look of a move
constexpr int kQuietBeats = 8;      // beats of 50 ms an idle window is watched for

// The live service, its polls counted: each tick of a hover poll asks GetCursorPos once.
class CountedPolls final : public platform::Windowing {
public:
    explicit CountedPolls(platform::Windowing& live) : live_(live) {}
    platform::ScreenPoint GetCursorPos() override
    {
        ++polls;
        return live_.GetCursorPos();
    }
    platform::Hwnd WindowFromPoint(std::int32_t x, std::int32_t y) override { return live_.WindowFromPoint(x, y); }
    bool ParkUntilChange(std::function<void()> wake) override { return live_.ParkUntilChange(std::move(wake)); }

    int polls = 0;

private:
    platform::Windowing& live_;
};

// Where the pointer goes off the button. To a Wayland client all but the last are out of
// its window, told by a leave (its own title bar too: the window draws it, but Qt tells the
// content it was left).
enum class Off {
    Desktop,        // the compositor's background beside the window
    Panel,          // another program's surface: the compositor's panel at the top
    TitleBar,
    WindowBeside,   // still in the window: told by the moves
    OffTheOutput,   // off weston's X window; weston keeps its pointer where it last was
};

} // namespace

Q_DECLARE_METATYPE(Off)

class LiveWaylandPointerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void baseLookBackAfterLeaving_data();
    void baseLookBackAfterLeaving();
    void idlePointerWakesNoPoll_data();
    void idlePointerWakesNoPoll();

private:
    void Xdotool(const QStringList& args, QString* out = nullptr);
    void MovePointer(QPoint onX);
    QPoint OnX(QPoint inWindow) const { return origin_ + inWindow; }   // the X screen's pixels
    QPoint Spot(Off off) const;
    QPoint ButtonMiddle() const { return OnX(button_->mapTo(window_.get(), QPoint(56, 16))); }
    QString ShowsLook(bool hovering) const;   // empty when the button shows that look
    void WaitForLook(bool hovering, qint64* tookMs = nullptr);

    QString xdotool_;
    QRect output_;   // weston's output on the X screen
    QPoint origin_;  // the window's content at (0,0), on the X screen
    std::unique_ptr<CountedPolls> polls_;
    std::unique_ptr<QWidget> window_;
    StylerButtonWidget* button_ = nullptr;
};

void LiveWaylandPointerTest::Xdotool(const QStringList& args, QString* out)
{
    QProcess run;
    run.start(xdotool_, args);
    QVERIFY2(run.waitForFinished(kSettleMs), qPrintable("xdotool " + args.join(u' ') + " did not finish"));
    QCOMPARE(run.exitCode(), 0);
    if (out)
        *out = QString::fromLocal8Bit(run.readAllStandardOutput());
}

void LiveWaylandPointerTest::MovePointer(QPoint onX)
{
    Xdotool({"mousemove", QString::number(onX.x()), QString::number(onX.y())});
}

void LiveWaylandPointerTest::initTestCase()
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        QSKIP("needs Qt on Wayland (run through tests/common/wayland-session.sh --x11)");
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty())
        QSKIP("needs xdotool to move the pointer");
    QVERIFY2(dynamic_cast<platform::EnterLeaveWindowing*>(&platform::LiveWindowingHere()),
             "on Wayland the live service answers from the pointer's enter and leave reports");
    polls_ = std::make_unique<CountedPolls>(platform::LiveWindowingHere());
    platform::InstallWindowing(polls_.get());   // before the button is made: it keeps this one

    QString geometry;
    Xdotool({"search", "--sync", "--class", "Weston Compositor", "getwindowgeometry", "--shell"}, &geometry);
    QMap<QString, int> values;
    for (const QString& line : geometry.split(u'\n', Qt::SkipEmptyParts))
        values[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    output_ = QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
    QVERIFY2(output_.width() >= 600 && output_.height() >= 440, qPrintable(geometry));

    // Larger than half the output each way: wherever weston places it, it covers the middle.
    window_ = std::make_unique<QWidget>();
    window_->resize(output_.width() * 3 / 4, output_.height() * 3 / 4);
    button_ = new StylerButtonWidget(QStringLiteral("StylerButton1"), window_.get());
    button_->setGeometry(60, 60, 113, 33);
    button_->InitNew();   // live: its poll runs by itself, as in the program
    live::DressForLookTest(button_->Button());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    button_->clearFocus();

    // Weston follows the X pointer from its entering the output's window on: a pointer that
    // was there already when the window appeared is not seen until it comes in again.
    MovePointer(Spot(Off::OffTheOutput));
    const QPoint middle = output_.center();
    MovePointer(middle);
    platform::Windowing& live = platform::LiveWindowingHere();
    QTRY_VERIFY_WITH_TIMEOUT(live.WindowFromPoint(live.GetCursorPos().x, live.GetCursorPos().y)
                                 == platform::HwndOf(window_.get()),
                             kSettleMs);
    const platform::ScreenPoint entered = live.GetCursorPos();
    origin_ = middle - window_->mapFromGlobal(QPoint(entered.x, entered.y));
    qInfo("window content at (%d, %d) on the X screen, weston's output at (%d, %d) %d×%d", origin_.x(), origin_.y(),
          output_.x(), output_.y(), output_.width(), output_.height());
}

void LiveWaylandPointerTest::cleanupTestCase()
{
    window_.reset();
    platform::InstallWindowing(nullptr);
}

QPoint LiveWaylandPointerTest::Spot(Off off) const
{
    const QMargins frame = window_->windowHandle()->frameMargins();
    const QRect content(origin_, window_->size());
    switch (off) {
    case Off::Desktop: {
        // The side of the window with more of the desktop beside it.
        const int left = content.left() - frame.left() - output_.left();
        const int right = output_.right() - content.right() - frame.right();
        const int x = left > right ? output_.left() + left / 2 : output_.right() - right / 2;
        return {x, content.center().y()};
    }
    case Off::Panel: return {output_.center().x(), output_.top() + 8};
    case Off::TitleBar: return {content.left() + content.width() / 3, content.top() - frame.top() / 2};
    case Off::OffTheOutput: return {output_.right() + 50, output_.center().y()};
    case Off::WindowBeside: return OnX({content.width() - 40, content.height() - 40});
    }
    return {};
}

QString LiveWaylandPointerTest::ShowsLook(bool hovering) const
{
    // The window is made active when it appears, and its button takes the focus with it;
    // the focus is not what these tests look at.
    const StylerButton::State flags{false, hovering, button_->Button().Flags().HasFocus};
    const live::ReferenceFace face = live::DrawReference(button_->size(), flags);
    // What the widget puts in its window when it paints: the face as the button holds it.
    const QString difference = live::Difference(button_->grab().toImage().convertToFormat(QImage::Format_RGB32), face);
    const QString shownFlags = live::FlagText(button_->Button().Flags());
    if (!difference.isEmpty() || shownFlags != live::FlagText(flags))
        return QStringLiteral("flags %1 (%2)").arg(shownFlags, difference.isEmpty() ? QStringLiteral("face as drawn") : difference);
    return {};
}

// Waits, with the event loop running, until the button shows the look, and says how long
// that took: the look is read every 5 ms, so the figure is that fine.
void LiveWaylandPointerTest::WaitForLook(bool hovering, qint64* tookMs)
{
    QElapsedTimer since;
    since.start();
    QString difference = ShowsLook(hovering);
    while (!difference.isEmpty() && since.elapsed() < kSettleMs) {
        QTest::qWait(5);
        difference = ShowsLook(hovering);
    }
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (tookMs)
        *tookMs = since.elapsed();
}

void LiveWaylandPointerTest::baseLookBackAfterLeaving_data()
{
    QTest::addColumn<Off>("off");
    QTest::newRow("onto the desktop beside the window") << Off::Desktop;
    QTest::newRow("onto another program's surface (the panel)") << Off::Panel;
    QTest::newRow("onto the window's title bar") << Off::TitleBar;
    QTest::newRow("onto the window beside the button") << Off::WindowBeside;
}

// Straight off the hovered button: the button's base look is back within a poll or two.
void LiveWaylandPointerTest::baseLookBackAfterLeaving()
{
    QFETCH(Off, off);
    if (off == Off::TitleBar && window_->windowHandle()->frameMargins().top() <= 4)
        QSKIP("the window has no title bar of its own here");

    MovePointer(ButtonMiddle());
    WaitForLook(true);
    if (QTest::currentTestFailed())
        return;
    const int pollsBefore = polls_->polls;
    MovePointer(Spot(off));
    if (QTest::currentTestFailed())
        return;
    qint64 tookMs = 0;
    WaitForLook(false, &tookMs);
    if (QTest::currentTestFailed())
        return;
    const int polls = polls_->polls - pollsBefore;
    qInfo("base look %lld ms after xdotool returned, %d poll(s)", tookMs, polls);
    QVERIFY2(polls >= 1 && polls <= kMostPolls, qPrintable(QStringLiteral("%1 polls").arg(polls)));
}

void LiveWaylandPointerTest::idlePointerWakesNoPoll_data()
{
    QTest::addColumn<Off>("restingAt");
    QTest::newRow("on the desktop beside the window") << Off::Desktop;
    QTest::newRow("on another program's surface (the panel)") << Off::Panel;
    QTest::newRow("on the window beside the button") << Off::WindowBeside;
}

// A pointer at rest makes no reports, and the parked polls stay parked: the window does not
// wake up for them, with the pointer outside it or at rest in it.
void LiveWaylandPointerTest::idlePointerWakesNoPoll()
{
    QFETCH(Off, restingAt);
    MovePointer(ButtonMiddle());
    WaitForLook(true);
    MovePointer(Spot(restingAt));
    WaitForLook(false);
    if (QTest::currentTestFailed())
        return;
    platform::Timer& poll = button_->Button().tmrCheck();
    QTRY_VERIFY_WITH_TIMEOUT(!poll.Armed(), kSettleMs);

    // Watched for a number of beats of the hover polls' own 50 ms clock, not for a time.
    int beats = 0;
    platform::Timer beat([&beats] { ++beats; });
    beat.SetInterval(50);
    const int pollsBefore = polls_->polls;
    beat.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(beats >= kQuietBeats, kQuietBeats * 50 * 10);
    QCOMPARE(polls_->polls - pollsBefore, 0);
    QVERIFY(!poll.Armed());
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "SKIP: needs a Wayland compositor (run through tests/common/wayland-session.sh --x11)\n");
        return test_display::kSkipExitCode;
    }
    QApplication app(argc, argv);
    LiveWaylandPointerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pointer_wayland.moc"
