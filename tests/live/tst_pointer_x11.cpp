// The hover poll against a real X server: the pointer is moved with xdotool, the
// windows are real X windows, and the button's looks are read back from the screen.
// Skips when there is no X display or no xdotool.
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "tests/common/NeedsDisplay.h"
#include "tests/live/LiveFixture.h"
#include "tests/live/ScreenLook.h"
#include "platform/windowing/LiveWindowing.h"

using live::Spot;
using styler::StylerButton;
using styler::StylerButtonWidget;

namespace {

// How long the look took to show after the pointer's move, counted from xdotool's return,
// is printed for each step (the hover poll's 50 ms beat puts it under 100 ms on an idle
// machine). It is a figure to watch, not a condition: this machine, two shared cores, has
// been seen to hold a running process for over 200 ms at a time.
constexpr int kSettleMs = 2000;   // the longest wait for a look

// A second program's window: this executable started with --cover x y w h shows a
// plain window there and stays until it is ended.
int RunCoveringWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    cover.show();
    if (!QTest::qWaitForWindowExposed(&cover))
        return 1;
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}

} // namespace

class LivePointerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointerOverTheButtonIsTheButton();
    void restingPointerParksThePoll();
    void cutCornerBelongsToTheWindowBehind();
    void windowOfOursOnTopIsNotTheButton();
    void anotherProgramsWindowOnTopIsNotTheButton();
    void lookFollowsThePointer_data();
    void lookFollowsThePointer();
    void lookWhileAMouseButtonIsHeld_data();
    void lookWhileAMouseButtonIsHeld();

private:
    void Xdotool(const QStringList& args);
    void MovePointer(QPoint global);
    // The look tests: a small window of their own with one dressed, live button.
    void ShowLookWindow();
    void WaitForLook(StylerButton::State flags, int timeoutMs, qint64* seenAfterMs = nullptr);
    void StepShowsLook(const QStringList& command, StylerButton::State flags);
    QPoint Middle() const { return button_->mapToGlobal(QPoint(56, 16)); }

    QString xdotool_;
    platform::LiveWindowing windowing_;
    std::unique_ptr<QWidget> window_;
    StylerButtonWidget* button_ = nullptr;
    QStringList log_;

    std::unique_ptr<live::LookWindow> look_;
    QStringList lookLog_;
    int heldButton_ = 0;   // an X mouse button still down; cleanup lets it go
};

void LivePointerTest::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X display (run under xvfb-run)");
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty())
        QSKIP("needs xdotool to move the pointer");
}

void LivePointerTest::init()
{
    platform::InstallWindowing(&windowing_);
    window_ = std::make_unique<QWidget>();
    window_->setWindowFlags(Qt::FramelessWindowHint);
    window_->setGeometry(100, 100, 300, 200);
    button_ = new StylerButtonWidget(QStringLiteral("StylerButton1"), window_.get());
    button_->setGeometry(48, 88, 113, 33);
    button_->InitNew();   // live: the timer runs, but the test drives the ticks itself
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    live::Record(*button_, log_);
    log_.clear();
}

void LivePointerTest::cleanup()
{
    if (heldButton_ != 0)
        QProcess::execute(xdotool_, {"mouseup", QString::number(std::exchange(heldButton_, 0))});
    look_.reset();
    lookLog_.clear();
    window_.reset();
    platform::InstallWindowing(nullptr);
}

void LivePointerTest::Xdotool(const QStringList& args)
{
    QCOMPARE(QProcess::execute(xdotool_, args), 0);
}

void LivePointerTest::MovePointer(QPoint global)
{
    Xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
    // The windowing service learns of the move from the X events it brings: the event loop
    // has to run before the new position shows.
    QTRY_COMPARE(windowing_.GetCursorPos(), (platform::ScreenPoint{global.x(), global.y()}));
}

void LivePointerTest::pointerOverTheButtonIsTheButton()
{
    // The test ticks the poll itself; a tick of its own would take the change first.
    platform::Timer& poll = button_->Button().tmrCheck();
    poll.SetEnabled(false);
    MovePointer(Middle());
    QCOMPARE(windowing_.WindowFromPoint(Middle().x(), Middle().y()), button_->Hwnd());
    log_.clear();
    poll.Tick();
    poll.SetEnabled(false);
    QCOMPARE(log_, QStringList({"repaint -H-", QStringLiteral("MouseEnters %1 %2").arg(Middle().x()).arg(Middle().y())}));

    const QPoint away = window_->mapToGlobal(QPoint(250, 20));
    MovePointer(away);
    log_.clear();
    poll.Tick();
    QCOMPARE(log_, QStringList({"repaint ---", QStringLiteral("MouseLeaves %1 %2").arg(away.x()).arg(away.y())}));
}

// While the X server tells the program nothing, its last answer stands: a resting pointer
// costs no round trips, and the button's poll is parked instead of ticking. The next move
// brings events, and with them the poll and a fresh answer.
void LivePointerTest::restingPointerParksThePoll()
{
    MovePointer(Middle());
    platform::Timer& poll = button_->Button().tmrCheck();
    QTRY_VERIFY(log_.contains(QStringLiteral("MouseEnters %1 %2").arg(Middle().x()).arg(Middle().y())));
    QTRY_VERIFY(!poll.Armed());
    const quint64 before = windowing_.PointerQueries();
    QTest::qWait(300);   // six beats of a poll that ticked
    QVERIFY(!poll.Armed());
    QCOMPARE(windowing_.PointerQueries(), before);

    const QPoint away = window_->mapToGlobal(QPoint(250, 20));
    Xdotool({"mousemove", QString::number(away.x()), QString::number(away.y())});
    QTRY_VERIFY(log_.contains(QStringLiteral("MouseLeaves %1 %2").arg(away.x()).arg(away.y())));
    QVERIFY(windowing_.PointerQueries() > before);
}

void LivePointerTest::cutCornerBelongsToTheWindowBehind()
{
    const QPoint corner = button_->mapToGlobal(QPoint(0, 0));   // outside the rounded region
    MovePointer(corner);
    QCOMPARE(windowing_.WindowFromPoint(corner.x(), corner.y()), platform::HwndOf(window_.get()));
}

void LivePointerTest::windowOfOursOnTopIsNotTheButton()
{
    QWidget tip(nullptr, Qt::ToolTip);
    tip.setGeometry(QRect(Middle() - QPoint(10, 10), QSize(20, 20)));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    MovePointer(Middle());
    QCOMPARE(windowing_.WindowFromPoint(Middle().x(), Middle().y()), platform::HwndOf(&tip));
    button_->Button().tmrCheck().Tick();
    QCOMPARE(log_, QStringList{});
}

void LivePointerTest::anotherProgramsWindowOnTopIsNotTheButton()
{
    QProcess cover;
    const QRect area(Middle() - QPoint(10, 10), QSize(20, 20));
    cover.start(QCoreApplication::applicationFilePath(),
                {"--cover", QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
                 QString::number(area.height())});
    QVERIFY(cover.waitForReadyRead(10000));
    MovePointer(Middle());
    const platform::Hwnd under = windowing_.WindowFromPoint(Middle().x(), Middle().y());
    cover.kill();
    cover.waitForFinished();
    QCOMPARE(under, platform::Hwnd(0));   // a window, but none of ours
}

void LivePointerTest::ShowLookWindow()
{
    look_ = std::make_unique<live::LookWindow>();
    QVERIFY(look_->Show());
    live::Record(*look_->button, lookLog_);
}

// Waits, with the event loop running, until the screen shows the face of flags, and says
// how long that took. The screen is read every 5 ms, so the figure is that fine.
void LivePointerTest::WaitForLook(StylerButton::State flags, int timeoutMs, qint64* seenAfterMs)
{
    QElapsedTimer since;
    since.start();
    const live::ReferenceFace face = look_->Face(flags);
    QString difference = look_->ShowsFace(face);
    while (!difference.isEmpty() && since.elapsed() < timeoutMs) {
        QTest::qWait(5);
        difference = look_->ShowsFace(face);
    }
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(live::FlagText(look_->button->Button().Flags()), live::FlagText(flags));
    if (seenAfterMs)
        *seenAfterMs = since.elapsed();
}

// One xdotool command (the pointer moved, a mouse button down or up), then the
// face of flags on the screen.
void LivePointerTest::StepShowsLook(const QStringList& command, StylerButton::State flags)
{
    QVERIFY2(!look_->ShowsFace(look_->Face(flags)).isEmpty(),
             "that face is shown already, so its showing up would prove nothing");
    QElapsedTimer xdotoolRun;
    xdotoolRun.start();
    Xdotool(command);
    if (QTest::currentTestFailed())
        return;
    const qint64 xdotoolMs = xdotoolRun.elapsed();   // the pointer moved somewhere in there
    qint64 seenAfterMs = -1;
    WaitForLook(flags, kSettleMs, &seenAfterMs);
    if (QTest::currentTestFailed())
        return;
    qInfo("look %s on screen %lld ms after xdotool returned (xdotool ran %lld ms)", qPrintable(live::FlagText(flags)),
          seenAfterMs, xdotoolMs);
}

void LivePointerTest::lookFollowsThePointer_data()
{
    QTest::addColumn<Spot>("from");
    QTest::addColumn<Spot>("to");
    QTest::addColumn<bool>("hovering");   // after the move

    QTest::newRow("onto the button from its window: hover look") << Spot::Window << Spot::ButtonMiddle << true;
    QTest::newRow("onto the button from the bare desktop: hover look") << Spot::Desktop << Spot::ButtonMiddle << true;
    QTest::newRow("off onto its window: base look") << Spot::ButtonMiddle << Spot::Window << false;
    QTest::newRow("off onto the bare desktop: base look") << Spot::ButtonMiddle << Spot::Desktop << false;
    // Still inside the widget's rectangle: only the region says the button is left.
    QTest::newRow("off into the cut-away corner: base look") << Spot::ButtonMiddle << Spot::CutCorner << false;
}

void LivePointerTest::lookFollowsThePointer()
{
    QFETCH(Spot, from);
    QFETCH(Spot, to);
    QFETCH(bool, hovering);
    if (QGuiApplication::primaryScreen()->depth() < 24)
        QSKIP("needs a true-colour screen (24 bits) to compare pixels exactly");

    ShowLookWindow();
    if (QTest::currentTestFailed())
        return;
    MovePointer(look_->At(from));
    WaitForLook({false, !hovering, false}, kSettleMs);
    if (QTest::currentTestFailed())
        return;
    const QPoint target = look_->At(to);
    StepShowsLook({"mousemove", QString::number(target.x()), QString::number(target.y())}, {false, hovering, false});
}

void LivePointerTest::lookWhileAMouseButtonIsHeld_data()
{
    QTest::addColumn<int>("xButton");   // X numbers them 1 left, 2 middle, 3 right
    QTest::addColumn<QString>("downEvent");
    QTest::addColumn<bool>("pressedLook");

    QTest::newRow("left: pressed look while held, hover look after") << 1 << "MouseDown 1 0 56 16" << true;
    QTest::newRow("right: hover look throughout") << 3 << "MouseDown 2 0 56 16" << false;
}

void LivePointerTest::lookWhileAMouseButtonIsHeld()
{
    QFETCH(int, xButton);
    QFETCH(QString, downEvent);
    QFETCH(bool, pressedLook);
    if (QGuiApplication::primaryScreen()->depth() < 24)
        QSKIP("needs a true-colour screen (24 bits) to compare pixels exactly");

    ShowLookWindow();
    if (QTest::currentTestFailed())
        return;
    MovePointer(look_->At(Spot::ButtonMiddle));
    WaitForLook({false, true, false}, kSettleMs);
    if (QTest::currentTestFailed())
        return;
    // The button takes the focus by click, with any mouse button: the press makes
    // its window active and the focus follows just after the button-down (so the
    // pressed look that shows is the one with the focus rectangle).
    QVERIFY(!look_->button->hasFocus());
    const QString button = QString::number(xButton);

    if (pressedLook) {
        heldButton_ = xButton;
        StepShowsLook({"mousedown", button}, {true, true, true});
        if (QTest::currentTestFailed())
            return;
        heldButton_ = 0;
        StepShowsLook({"mouseup", button}, {false, true, true});
        return;
    }
    heldButton_ = xButton;   // cleanup lets it go
    Xdotool({"mousedown", button});
    QTRY_VERIFY_WITH_TIMEOUT(lookLog_.contains(downEvent) && look_->button->hasFocus(), kSettleMs);
    QCoreApplication::processEvents();   // a repaint the press asked for would be on screen now
    const StylerButton::State hovered{false, true, true};
    const QString difference = look_->ShowsFace(look_->Face(hovered));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(live::FlagText(look_->button->Button().Flags()), live::FlagText(hovered));
}

int main(int argc, char** argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--cover") == 0)
        return RunCoveringWindow(argc, argv);
    if (test_display::SkipWithout("an X display"))
        return test_display::kSkipExitCode;
    QApplication app(argc, argv);
    LivePointerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pointer_x11.moc"
