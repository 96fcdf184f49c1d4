// The windowing service that answers from the platform's reports of the pointer entering,
// moving in and leaving our windows. The reports are scripted: events sent to the windows
// as a platform plugin delivers them, on the offscreen platform, no compositor.
#include <memory>

#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/windowing/EnterLeaveWindowing.h"
#include "platform/windowing/WidgetHwnd.h"

using platform::EnterLeaveWindowing;
using platform::Hwnd;

namespace {

// The windows of the script: the main window with a button and a native child, and a
// second top-level (a tool tip, another of our windows).
enum class Where { MainWindow, OtherWindow, NativeChild };

// One scripted platform report: what happened, in which window, and where in that window's own
// coordinates. Leave, Hide, Block and KeyPress leave local at {}, and Run does not use it for
// them.
struct Step {
    enum Kind {
        Enter,
        EnterUntold,   // an Enter without a position, as Qt's Wayland title bar gives one
        QtCursorAt,    // Qt's own last mouse event put there (offscreen: the cursor set)
        Move,
        Press,
        Leave,
        // Hide hides the widget itself, Block sends WindowBlocked without any dialogue, and
        // KeyPress is a report the service must not treat as pointer movement.
        Hide,
        Block,
        KeyPress,
    } kind;
    Where where;
    QPoint local;   // in the window's own coordinates, for the kinds with a position
};
using Script = QList<Step>;

// The answer at the pointer's reported position.
enum class Answer { NoneOfOurs, Button, MainWindow, OtherWindow, NativeChild };

// With the main window at (100, 100), this point maps to the global point (204, 204).
const QPoint kOnButton(104, 104);      // the button (48,88 113×33) in the middle
const QPoint kButtonCorner(48, 88);    // inside its rectangle, outside its rounded mask
// Right of the button's columns (48 to 160) and above both the button and the native child (y from
// 120), so only the main window is here.
const QPoint kBesideButton(250, 20);
// Given in the native child's coordinates; steps aimed at NativeChild are mapped through the
// child's own window.
const QPoint kInChild(5, 5);

} // namespace

// Lets a Script and an Answer be QTest data columns.
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(Answer)

class EnterLeaveWindowingTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init and cleanup around every test function and every data row, so each script
    // starts from new windows and a new service.
    void init();
    void cleanup();
    void answersFromTheReports_data();
    void answersFromTheReports();
    void parkedPollsWakeOnAReport_data();
    void parkedPollsWakeOnAReport();
    void notListeningMeansNoParking();

private:
    QWidget* WidgetOf(Where where) const;
    QWindow* WindowOf(Where where) const { return WidgetOf(where)->windowHandle(); }
    // Returns (0, 0) when no step gave a position; the empty-script row relies on this.
    QPoint Run(const Script& script);   // the position of the last report that gave one
    // Turns an expected answer into the handle platform::HwndOf gives for that widget; NoneOfOurs
    // is 0.
    Hwnd HwndOf(Answer answer) const;

    std::unique_ptr<EnterLeaveWindowing> windowing_;
    std::unique_ptr<QWidget> main_, other_;
    // Owned by main_ as Qt children; they are destroyed when cleanup resets main_.
    QWidget* button_ = nullptr;
    QWidget* child_ = nullptr;
};

void EnterLeaveWindowingTest::init()
{
    windowing_ = std::make_unique<EnterLeaveWindowing>();
    // The service listens before any window exists, so the Enter reports the scripts send are
    // heard.
    windowing_->Listen();
    main_ = std::make_unique<QWidget>();
    main_->setGeometry(100, 100, 300, 200);
    button_ = new QWidget(main_.get());
    button_->setGeometry(48, 88, 113, 33);
    // The ellipse fills the button's 113×33 rectangle, so its corners, including local (0, 0),
    // which is kButtonCorner, lie outside the mask.
    button_->setMask(QRegion(0, 0, 113, 33, QRegion::Ellipse));
    child_ = new QWidget(main_.get());
    child_->setGeometry(200, 120, 60, 40);
    // A native window of its own gives the child a QWindow, checked below, so it can be entered
    // separately from its top-level.
    child_->setAttribute(Qt::WA_NativeWindow);
    // A second top-level placed at (500, 100), clear of the main window's 100 to 399 columns.
    other_ = std::make_unique<QWidget>(nullptr, Qt::ToolTip);
    other_->setGeometry(500, 100, 80, 30);
    main_->show();
    other_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    QVERIFY(QTest::qWaitForWindowExposed(other_.get()));
    QVERIFY(child_->windowHandle());
}

void EnterLeaveWindowingTest::cleanup()
{
    main_.reset();
    other_.reset();
    windowing_.reset();
}

QWidget* EnterLeaveWindowingTest::WidgetOf(Where where) const
{
    switch (where) {
    case Where::MainWindow: return main_.get();
    case Where::OtherWindow: return other_.get();
    case Where::NativeChild: return child_;
    }
    return nullptr;
}

Hwnd EnterLeaveWindowingTest::HwndOf(Answer answer) const
{
    switch (answer) {
    case Answer::NoneOfOurs: return 0;
    case Answer::Button: return platform::HwndOf(button_);
    case Answer::MainWindow: return platform::HwndOf(main_.get());
    case Answer::OtherWindow: return platform::HwndOf(other_.get());
    case Answer::NativeChild: return platform::HwndOf(child_);
    }
    return 0;
}

QPoint EnterLeaveWindowingTest::Run(const Script& script)
{
    QPoint last;
    for (const Step& step : script) {
        QWindow* window = WindowOf(step.where);
        const QPointF local(step.local);
        // Computed for every step, although only Enter, QtCursorAt, Move and Press use it.
        const QPointF global = window->mapToGlobal(local);
        switch (step.kind) {
        case Step::Enter: {
            QEnterEvent enter(local, local, global);
            QCoreApplication::sendEvent(window, &enter);
            last = global.toPoint();
            break;
        }
        case Step::EnterUntold: {
            // All positions are zero, as from a title bar, so the expected point is wherever Qt's
            // cursor was left, which QtCursorAt sets.
            QEnterEvent enter({}, {}, {});
            QCoreApplication::sendEvent(window, &enter);
            last = QCursor::pos();
            break;
        }
        case Step::QtCursorAt:
            QCursor::setPos(global.toPoint());
            QCoreApplication::processEvents();   // the platform's own move report comes in
            last = global.toPoint();
            break;
        case Step::Move:
        case Step::Press: {
            const bool press = step.kind == Step::Press;
            // A press sets both the button that changed and the buttons held; a move has neither.
            QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseMove, local, global,
                              press ? Qt::LeftButton : Qt::NoButton, press ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(window, &mouse);
            last = global.toPoint();
            break;
        }
        case Step::Leave: {
            // A leave carries no position, so last keeps the point from before it; the test then
            // expects the service to report that point.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window, &leave);
            break;
        }
        case Step::Hide: WidgetOf(step.where)->hide(); break;
        case Step::Block: {
            QEvent blocked(QEvent::WindowBlocked);
            QCoreApplication::sendEvent(window, &blocked);
            break;
        }
        case Step::KeyPress: {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(window, &key);
            break;
        }
        }
    }
    return last;
}

void EnterLeaveWindowingTest::answersFromTheReports_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<Answer>("answer");
    using S = Step;
    const auto M = Where::MainWindow;
    const auto O = Where::OtherWindow;
    const auto C = Where::NativeChild;

    QTest::newRow("nothing reported yet: none of ours") << Script{} << Answer::NoneOfOurs;
    QTest::newRow("entered over the button") << Script{{S::Enter, M, kOnButton}} << Answer::Button;
    // (250, 20) in the main window is global (350, 120), where only the window itself is.
    QTest::newRow("entered beside the button: its window") << Script{{S::Enter, M, kBesideButton}}
                                                           << Answer::MainWindow;
    QTest::newRow("moved onto the button after entering")
        << Script{{S::Enter, M, kBesideButton}, {S::Move, M, kOnButton}} << Answer::Button;
    QTest::newRow("button's cut-away corner: the window behind") << Script{{S::Enter, M, kButtonCorner}}
                                                                 << Answer::MainWindow;
    QTest::newRow("left the window (desktop, title bar, another program): none of ours")
        << Script{{S::Enter, M, kOnButton}, {S::Leave, M, {}}} << Answer::NoneOfOurs;
    QTest::newRow("left, then entered again") << Script{{S::Enter, M, kOnButton}, {S::Leave, M, {}},
                                                        {S::Enter, M, kBesideButton}}
                                              << Answer::MainWindow;
    // QtCursorAt leaves Qt's cursor on the button at (204, 204); the positionless Enter must fall
    // back to that point.
    QTest::newRow("off to the title bar and back (an Enter without a position): Qt's cursor position")
        << Script{{S::QtCursorAt, M, kOnButton}, {S::Leave, M, {}}, {S::EnterUntold, M, {}}} << Answer::Button;
    QTest::newRow("a move without its enter (one Qt dropped) counts as entering")
        << Script{{S::Move, M, kOnButton}} << Answer::Button;
    // The Enter into the other window comes before the Leave of the main one, which then no longer
    // counts.
    QTest::newRow("entered our other window before the leave of this one")
        << Script{{S::Enter, M, kOnButton}, {S::Enter, O, {5, 5}}, {S::Leave, M, {}}} << Answer::OtherWindow;
    QTest::newRow("a late leave of another window changes nothing")
        << Script{{S::Enter, O, {5, 5}}, {S::Enter, M, kOnButton}, {S::Leave, O, {}}} << Answer::Button;
    QTest::newRow("native child entered, then its top-level's leave: the child")
        << Script{{S::Enter, M, kBesideButton}, {S::Enter, C, kInChild}, {S::Leave, M, {}}}
        << Answer::NativeChild;
    // (-20, 50) is global (80, 150), left of the main window and nowhere near the tool tip, yet
    // still reported as the cursor position.
    QTest::newRow("held button dragged out of the window: none of ours")
        << Script{{S::Enter, M, kOnButton}, {S::Press, M, kOnButton}, {S::Move, M, {-20, 50}}}
        << Answer::NoneOfOurs;
    QTest::newRow("window hidden under the pointer: none of ours")
        << Script{{S::Enter, M, kOnButton}, {S::Hide, M, {}}} << Answer::NoneOfOurs;
    QTest::newRow("top-level hidden with the pointer in its native child: none of ours")
        << Script{{S::Enter, C, kInChild}, {S::Hide, M, {}}} << Answer::NoneOfOurs;
    QTest::newRow("another window hidden: unchanged") << Script{{S::Enter, M, kOnButton}, {S::Hide, O, {}}}
                                                      << Answer::Button;
    // Qt passes a blocked window no pointer events, its leave included.
    QTest::newRow("window blocked by a modal dialogue: none of ours")
        << Script{{S::Enter, M, kOnButton}, {S::Block, M, {}}} << Answer::NoneOfOurs;
    QTest::newRow("a key press is no pointer report") << Script{{S::Enter, M, kOnButton}, {S::KeyPress, M, {}}}
                                                      << Answer::Button;
}

void EnterLeaveWindowingTest::answersFromTheReports()
{
    QFETCH(Script, script);
    QFETCH(Answer, answer);

    const QPoint last = Run(script);
    // The service must report the position from the last report that gave one.
    const platform::ScreenPoint cursor = windowing_->GetCursorPos();
    // Once the pointer has left, the last point seen in one of our windows stands.
    QCOMPARE(cursor, (platform::ScreenPoint{last.x(), last.y()}));
    // And the window it finds at that point must be the expected one.
    QCOMPARE(windowing_->WindowFromPoint(cursor.x, cursor.y), HwndOf(answer));
}

void EnterLeaveWindowingTest::parkedPollsWakeOnAReport_data()
{
    QTest::addColumn<Script>("after");   // played with the pointer over the button and two polls parked
    QTest::addColumn<bool>("wakes");
    using S = Step;
    const auto M = Where::MainWindow;
    const auto O = Where::OtherWindow;

    QTest::newRow("a move wakes") << Script{{S::Move, M, kBesideButton}} << true;
    QTest::newRow("a press wakes") << Script{{S::Press, M, kOnButton}} << true;
    QTest::newRow("the leave wakes") << Script{{S::Leave, M, {}}} << true;
    QTest::newRow("entering another window wakes") << Script{{S::Enter, O, {5, 5}}} << true;
    QTest::newRow("the window hidden wakes") << Script{{S::Hide, M, {}}} << true;
    QTest::newRow("the window blocked wakes") << Script{{S::Block, M, {}}} << true;
    // The pointer is in the main window, so a Leave of the tool tip changes no answer.
    QTest::newRow("a leave of a window the pointer is not in: parked") << Script{{S::Leave, O, {}}} << false;
    QTest::newRow("another window hidden: parked") << Script{{S::Hide, O, {}}} << false;
    QTest::newRow("a key press: parked") << Script{{S::KeyPress, M, {}}} << false;
}

void EnterLeaveWindowingTest::parkedPollsWakeOnAReport()
{
    QFETCH(Script, after);
    QFETCH(bool, wakes);

    // Each row starts with the answer Button, so "after" either changes that answer or leaves it
    // standing.
    Run({{Step::Enter, Where::MainWindow, kOnButton}});
    int first = 0, second = 0;
    // ParkUntilChange returns true when it has parked the callback; each callback counts its
    // wakes.
    QVERIFY(windowing_->ParkUntilChange([&first] { ++first; }));
    QVERIFY(windowing_->ParkUntilChange([&second] { ++second; }));
    Run(after);
    QCOMPARE(first, wakes ? 1 : 0);
    // Both parked polls are woken by the same report, or neither is.
    QCOMPARE(second, first);
    // A wake is once: the poll parks again by itself if the answer still stands.
    Run({{Step::Move, Where::OtherWindow, {6, 6}}});
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
}

void EnterLeaveWindowingTest::notListeningMeansNoParking()
{
    // Nothing would wake a poll parked on a service that hears no reports.
    EnterLeaveWindowing deaf;
    // A service that never called Listen refuses to park.
    QVERIFY(!deaf.ParkUntilChange([] {}));
    (void)deaf.GetCursorPos();   // any question starts it listening
    // After the question it is listening, so parking succeeds.
    QVERIFY(deaf.ParkUntilChange([] {}));
}

QTEST_MAIN(EnterLeaveWindowingTest)
#include "tst_enterleavewindowing.moc"
