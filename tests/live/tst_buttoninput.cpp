/*
 * Drives a real StylerButtonWidget with synthesized Qt focus, key and mouse events, then checks
 * the events it raised, the repaints it made and its flags afterwards. For each row, stateTable
 * records via LiveFixture and may apply a Tamper that wraps a handler to alter its by-reference
 * arguments. It then forces the starting flags from text, clears the log, fires one Trigger, and
 * compares the log and the final flags. initTestCase installs a scripted windowing service and a
 * recording message box, and cleanupTestCase removes them. Two further tests check that buttons
 * keep separate state and that the window region becomes the mask without a repaint loop.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "tests/live/LiveFixture.h"
#include "platform/windowing/ScriptedWindowing.h"

using live::FlagsOf;
using live::FlagText;
using styler::StylerButtonWidget;

namespace {

// Each value maps to one input in Fire. Click, ReleaseOutside and DoubleClick send several events
// in a fixed order.
enum class Trigger {
    FocusIn, FocusOut, SpaceDown, SpaceUp, ShiftADown, AUp, Enter, LeftDown, CtrlShiftLeftDown, RightDown, MiddleDown,
    LeftUp, RightUp, MoveLeftHeld, Click, ReleaseOutside, DoubleClick, Paint, AccessKey
};

// What a host handler does to the arguments it is given by reference.
enum class Tamper { None, ZeroEnter, ZeroSpace, LeftBecomesRight, RightBecomesLeft, ABecomesSpace };

// kInside lies within the 113×33 button, hence "10 8" in the expected mouse lines. kOutside lies
// beyond it, so a release there ends a press without a Click.
const QPoint kInside(10, 8);
const QPoint kOutside(500, 500);

void SendMouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
               Qt::KeyboardModifiers modifiers = {})
{
    // The local position is at and the global position is mapped from it. held is the set of
    // buttons down after the event, so a release passes none.
    QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, modifiers);
    // sendEvent hands the event to the widget directly and returns once it has been handled, so
    // the log can be checked right after Fire.
    QApplication::sendEvent(&w, &event);
}

void SendKey(QWidget& w, QEvent::Type type, int key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(&w, &event);
}

void SendFocus(QWidget& w, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(&w, &event);
}

void Fire(StylerButtonWidget& w, Trigger trigger)
{
    using T = Trigger;
    constexpr auto Press = QEvent::MouseButtonPress, Release = QEvent::MouseButtonRelease;
    switch (trigger) {
    case T::FocusIn: return SendFocus(w, QEvent::FocusIn);
    case T::FocusOut: return SendFocus(w, QEvent::FocusOut);
    case T::SpaceDown: return SendKey(w, QEvent::KeyPress, Qt::Key_Space, " ");
    case T::SpaceUp: return SendKey(w, QEvent::KeyRelease, Qt::Key_Space, " ");
    case T::ShiftADown: return SendKey(w, QEvent::KeyPress, Qt::Key_A, "A", Qt::ShiftModifier);
    case T::AUp: return SendKey(w, QEvent::KeyRelease, Qt::Key_A, "a");
    case T::Enter: return SendKey(w, QEvent::KeyPress, Qt::Key_Return, "\r");
    case T::LeftDown: return SendMouse(w, Press, Qt::LeftButton, Qt::LeftButton, kInside);
    case T::CtrlShiftLeftDown:
        return SendMouse(w, Press, Qt::LeftButton, Qt::LeftButton, kInside, Qt::ShiftModifier | Qt::ControlModifier);
    case T::RightDown: return SendMouse(w, Press, Qt::RightButton, Qt::RightButton, kInside);
    case T::MiddleDown: return SendMouse(w, Press, Qt::MiddleButton, Qt::MiddleButton, kInside);
    case T::LeftUp: return SendMouse(w, Release, Qt::LeftButton, {}, kInside);
    case T::RightUp: return SendMouse(w, Release, Qt::RightButton, {}, kInside);
    case T::MoveLeftHeld: return SendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, kInside);
    case T::Click:
        SendMouse(w, Press, Qt::LeftButton, Qt::LeftButton, kInside);
        return SendMouse(w, Release, Qt::LeftButton, {}, kInside);
    case T::ReleaseOutside:
        SendMouse(w, Press, Qt::LeftButton, Qt::LeftButton, kInside);
        return SendMouse(w, Release, Qt::LeftButton, {}, kOutside);
    case T::DoubleClick:
        SendMouse(w, Press, Qt::LeftButton, Qt::LeftButton, kInside);
        SendMouse(w, Release, Qt::LeftButton, {}, kInside);
        // This replays Qt's own order for a double click: press, release, double-click event,
        // release.
        SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, kInside);
        return SendMouse(w, Release, Qt::LeftButton, {}, kInside);
    // repaint() paints at once rather than scheduling an update, so the repaint line is already in
    // the log when Fire returns.
    case T::Paint: return w.repaint();
    case T::AccessKey: return QTest::keyPress(&w, Qt::Key_K, Qt::AltModifier);   // through the shortcut map
    }
}

// Each tamper wraps the handler Record installed. The captured original logs first and only then
// is the argument changed, so the log shows what the host received and the flags show what the
// button did with the changed value. This must run after Record, which would otherwise replace the
// wrapper.
void ApplyTamper(styler::StylerButton& b, Tamper tamper)
{
    auto& e = b.Events;
    switch (tamper) {
    case Tamper::None: return;
    case Tamper::ZeroEnter:
        // 13 is the code the Enter rows log for Return. Zeroing it is why the ZeroEnter row
        // expects no Click.
        e.KeyPress = [log = e.KeyPress](std::int16_t& k) { log(k); if (k == 13) k = 0; };
        return;
    case Tamper::ZeroSpace:
        e.KeyDown = [log = e.KeyDown](std::int16_t& k, std::int16_t& s) { log(k, s); if (k == 32) k = 0; };
        return;
    case Tamper::ABecomesSpace:
        e.KeyUp = [log = e.KeyUp](std::int16_t& k, std::int16_t& s) { log(k, s); if (k == 65) k = 32; };
        return;
    case Tamper::LeftBecomesRight:
    case Tamper::RightBecomesLeft: {
        // Button codes are 1 for left and 2 for right, as in the MouseDown lines, so 3 - from
        // swaps them: 1 gives 2 and 2 gives 1.
        const std::int16_t from = tamper == Tamper::LeftBecomesRight ? 1 : 2, to = 3 - from;
        e.MouseDown = [log = e.MouseDown, from, to](std::int16_t& button, std::int16_t& s, float& x, float& y) {
            log(button, s, x, y);
            if (button == from)
                button = to;
        };
        return;
    }
    }
}

} // namespace

// Registering both types lets them be used as table columns with addColumn and QFETCH.
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Tamper)

class ButtonInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stateTable_data();
    void stateTable();
    void twoButtonsKeepTheirOwnFlags();
    void regionBecomesMaskAndPaintingSettles();

private:
    QStringList log_;
    platform::ScriptedWindowing windowing_;   // no window under the cursor: no hover ticks matter
    // log_ is declared above this member, so the reference is to an already constructed list.
    live::RecordingMessageBox messageBox_{log_};
};

void ButtonInputTest::initTestCase()
{
    // The services are installed once for all test functions. cleanupTestCase puts nullptr back,
    // so nothing still points at these members after the test object is gone.
    platform::InstallWindowing(&windowing_);
    platform::InstallMessageBox(&messageBox_);
}

void ButtonInputTest::cleanupTestCase()
{
    platform::InstallWindowing(nullptr);
    platform::InstallMessageBox(nullptr);
}

void ButtonInputTest::stateTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("log");   // events and repaints (with the flags drawn), in order

    using T = Trigger;
    // Every row added through this helper is for an enabled button. The disabled rows are added
    // directly further down.
    const auto row = [](const char* name, QString before, Trigger trigger, QString after, QStringList log,
                        Tamper tamper = Tamper::None) {
        QTest::newRow(name) << true << before << trigger << tamper << after << log;
    };
    row("focus gained", "---", T::FocusIn, "--F", {"repaint --F"});
    // A FocusIn repaints even when the focus flag was already set.
    row("focus gained again still repaints", "--F", T::FocusIn, "--F", {"repaint --F"});
    row("focus lost", "P-F", T::FocusOut, "P--", {"repaint P--"});
    // The repaint falls between KeyDown and KeyPress, so the pressed look is drawn before KeyPress
    // is raised.
    row("Space down: pressed look after the event", "---", T::SpaceDown, "P--",
        {"KeyDown 32 0", "repaint P--", "KeyPress 32"});
    row("Space auto-repeat repaints each time", "P--", T::SpaceDown, "P--",
        {"KeyDown 32 0", "repaint P--", "KeyPress 32"});
    row("Space up: normal look, no Click", "P--", T::SpaceUp, "---", {"KeyUp 32 0", "repaint ---"});
    row("other key down with Shift", "---", T::ShiftADown, "---", {"KeyDown 65 1", "KeyPress 65"});
    row("other key up", "P--", T::AUp, "P--", {"KeyUp 65 0"});
    // Enter raises Click straight from the key press, with no repaint because the flags never
    // change.
    row("Enter: Click without pressed look", "---", T::Enter, "---", {"KeyDown 13 0", "KeyPress 13", "Click"});
    row("left down", "-H-", T::LeftDown, "PH-", {"MouseDown 1 0 10 8", "repaint PH-"});
    // The shift value 3 is Shift's 1, seen in "KeyDown 65 1", plus 2 for Ctrl.
    row("left down with Ctrl and Shift", "---", T::CtrlShiftLeftDown, "P--", {"MouseDown 1 3 10 8", "repaint P--"});
    row("right down: no pressed look", "---", T::RightDown, "---", {"MouseDown 2 0 10 8"});
    // Left is 1, right 2 and middle 4. Only left gives the pressed look.
    row("middle down: no pressed look", "---", T::MiddleDown, "---", {"MouseDown 4 0 10 8"});
    row("left up", "P--", T::LeftUp, "---", {"MouseUp 1 0 10 8", "repaint ---"});
    row("right up leaves Pressed", "P--", T::RightUp, "P--", {"MouseUp 2 0 10 8"});
    row("move with the left button held", "---", T::MoveLeftHeld, "---", {"MouseMove 1 0 10 8"});
    row("click: Click after the button-up", "---", T::Click, "---",
        {"MouseDown 1 0 10 8", "repaint P--", "MouseUp 1 0 10 8", "repaint ---", "Click"});
    row("released outside: no Click", "---", T::ReleaseOutside, "---",
        {"MouseDown 1 0 10 8", "repaint P--", "MouseUp 1 0 500 500", "repaint ---"});
    // The double-click event raises DoubleClick instead of MouseDown. Only the first release is
    // followed by Click; the last release repaints but clicks no more.
    row("double click: its second press is no button-down", "---", T::DoubleClick, "---",
        {"MouseDown 1 0 10 8", "repaint P--", "MouseUp 1 0 10 8", "repaint ---", "Click", "DoubleClick",
         "MouseUp 1 0 10 8", "repaint ---"});
    row("paint request", "-HF", T::Paint, "-HF", {"repaint -HF"});
    // 107 is the code of the access key "k" that stateTable sets. The key goes to the message box
    // instead of being raised as KeyPress.
    row("access key (Alt goes down first)", "---", T::AccessKey, "---", {"KeyDown 18 4", "MsgBox 107"});

    // In each tamper row the log shows the argument before the change, because the wrapper logs
    // first. The missing Click or repaint, or the changed flags, show that the altered value took
    // effect.
    row("KeyPress handler zeroes Enter: no Click", "---", T::Enter, "---", {"KeyDown 13 0", "KeyPress 13"},
        Tamper::ZeroEnter);
    row("KeyDown handler zeroes Space: no pressed look", "---", T::SpaceDown, "---", {"KeyDown 32 0", "KeyPress 32"},
        Tamper::ZeroSpace);
    row("KeyUp handler turns A into Space: released", "P--", T::AUp, "---", {"KeyUp 65 0", "repaint ---"},
        Tamper::ABecomesSpace);
    row("MouseDown handler turns left into right", "---", T::LeftDown, "---", {"MouseDown 1 0 10 8"},
        Tamper::LeftBecomesRight);
    row("MouseDown handler turns right into left", "---", T::RightDown, "P--",
        {"MouseDown 2 0 10 8", "repaint P--"}, Tamper::RightBecomesLeft);

    // Disabled: flags frozen, nothing raised; paint requests and the access key still work.
    const std::pair<const char*, Trigger> all[] = {
        {"focus gained", T::FocusIn}, {"focus lost", T::FocusOut}, {"Space down", T::SpaceDown},
        {"Space up", T::SpaceUp}, {"Enter", T::Enter}, {"left down", T::LeftDown}, {"left up", T::LeftUp},
        {"move", T::MoveLeftHeld}, {"click", T::Click}, {"double click", T::DoubleClick}};
    // Every disabled row starts and must end with all three flags set, and most expect an empty
    // log.
    for (const auto& [name, trigger] : all)
        QTest::addRow("disabled: %s", name) << false << "PHF" << trigger << Tamper::None << "PHF" << QStringList{};
    QTest::newRow("disabled: paint request") << false << "PHF" << T::Paint << Tamper::None << "PHF"
                                             << QStringList{"repaint PHF"};
    QTest::newRow("disabled: access key") << false << "PHF" << T::AccessKey << Tamper::None << "PHF"
                                          << QStringList{"MsgBox 107"};
}

void ButtonInputTest::stateTable()
{
    QFETCH(bool, enabled);
    QFETCH(QString, before);
    QFETCH(Trigger, trigger);
    QFETCH(Tamper, tamper);
    QFETCH(QString, after);
    QFETCH(QStringList, log);

    // The button sits in a real top-level window that is shown and active, so focus, masks and
    // painting run as they do in a host.
    QWidget window;   // a button is a child window: its region becomes its mask
    StylerButtonWidget widget(QStringLiteral("StylerButton1"), &window);
    widget.SetAmbientUserMode(false);   // no hover ticks in between
    widget.InitNew();
    widget.Button().SetEnabled(enabled);
    widget.SetAccessKeys(QStringLiteral("k"));
    widget.resize(113, 33);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Paints caused by the showing are handled before Record is installed, so they never reach the
    // log.
    QCoreApplication::processEvents();   // the showing paints, before the log starts
    live::Record(widget, log_);
    // The tamper is applied after Record so that it wraps the recording handlers.
    ApplyTamper(widget.Button(), tamper);
    // The flags are forced last, after the showing and activation, so before is exactly the
    // starting state.
    widget.Button().SetFlagsForTools(FlagsOf(before));
    // The log is cleared after the flags are set, so only what Fire causes is compared.
    log_.clear();

    Fire(widget, trigger);

    QCOMPARE(log_, log);
    QCOMPARE(FlagText(widget.Button().Flags()), after);
}

void ButtonInputTest::twoButtonsKeepTheirOwnFlags()
{
    QWidget window;
    // Both buttons share one window and one log, told apart by the object-name prefix that Record
    // adds.
    StylerButtonWidget one(QStringLiteral("StylerButton1"), &window), two(QStringLiteral("StylerButton2"), &window);
    for (StylerButtonWidget* w : {&one, &two}) {
        w->SetAmbientUserMode(false);
        w->InitNew();
        live::Record(*w, log_, w->objectName() + u' ');
    }
    log_.clear();
    Fire(one, Trigger::LeftDown);
    // FocusIn and Enter go to two only, and one's pressed flag must come through them untouched.
    Fire(two, Trigger::FocusIn);
    Fire(two, Trigger::Enter);
    QCOMPARE(FlagText(one.Button().Flags()), QStringLiteral("P--"));
    QCOMPARE(FlagText(two.Button().Flags()), QStringLiteral("--F"));
    QCOMPARE(log_, QStringList({"StylerButton1 MouseDown 1 0 10 8", "StylerButton1 repaint P--",
                                "StylerButton2 repaint --F", "StylerButton2 KeyDown 13 0", "StylerButton2 KeyPress 13",
                                "StylerButton2 Click"}));
    // Each widget has its own native handle and its own tmrCheck timer, so their state is held
    // apart.
    QVERIFY(one.Hwnd() != 0 && two.Hwnd() != 0 && one.Hwnd() != two.Hwnd());
    QVERIFY(&one.Button().tmrCheck() != &two.Button().tmrCheck());
}

void ButtonInputTest::regionBecomesMaskAndPaintingSettles()
{
    QWidget window;
    StylerButtonWidget widget(QStringLiteral("StylerButton1"), &window);
    widget.SetAmbientUserMode(false);
    widget.InitNew();
    widget.resize(113, 33);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    live::Record(widget, log_);
    log_.clear();

    // A mask change asks for a paint, and every paint sets the region again: the
    // loop must end because an unchanged region is not applied again.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // An empty log after five passes shows that setting the mask did not keep asking for repaints.
    QCOMPARE(log_, QStringList{});

    // The mask is exactly the button's window region, including the cut corners.
    QCOMPARE(widget.mask(), widget.Button().Surface().WindowRegion());
    QVERIFY(!widget.mask().contains(QPoint(0, 0)));     // the rounded corner is cut away
    QVERIFY(widget.mask().contains(QPoint(56, 16)));    // the middle belongs to the button
    QVERIFY(widget.mask().contains(QPoint(1, 1)));      // inside the small default corner

    // No events are processed before the comparison that follows, so SetRoundedValue must apply
    // the new mask by itself.
    widget.Button().SetRoundedValue(12);   // a new region: applied once, then quiet again
    QCOMPARE(widget.mask(), widget.Button().Surface().WindowRegion());
    QVERIFY(!widget.mask().contains(QPoint(1, 1)));   // a wider corner than before
    log_.clear();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(log_.size() <= 1);   // at most the paint request that shows the new face

    // What is shown is the face of the last repaint, pixel for pixel.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // grab renders the widget, so shown and the button's surface should both hold the face of the
    // last repaint.
    const QImage& face = widget.Button().Surface().Image();
    QCOMPARE(shown.size(), face.size());
    // Two pixels are compared, both inside the mask: one in the middle of the face and one along
    // its top edge.
    QCOMPARE(shown.pixel(56, 16), face.pixel(56, 16));   // middle of the face
    QCOMPARE(shown.pixel(20, 2), face.pixel(20, 2));     // along the top edge
}

// QTEST_MAIN creates a QApplication, which the real widgets and windows here need.
QTEST_MAIN(ButtonInputTest)
#include "tst_buttoninput.moc"
