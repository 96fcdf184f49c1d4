#include <QtTest/QtTest>

#include "tests/live/LiveFixture.h"
#include "platform/windowing/ScriptedWindowing.h"

using live::FlagText;
using styler::StylerButtonWidget;

namespace {

// Who is under the cursor at the tick.
enum class Under { ThisButton, OtherWindow, NoWindow };

constexpr platform::Hwnd kToolTip = 9999;   // a window lying over the button

// A live button (its hover timer running) whose log starts empty.
struct HoverFixture {
    explicit HoverFixture(QStringList& log, const QString& name = QStringLiteral("StylerButton1"))
        : widget(name)
    {
        widget.InitNew();   // user mode: the timer runs
        live::Record(widget, log);
        log.clear();
    }
    styler::StylerButton& button() { return widget.Button(); }
    void Tick() { button().tmrCheck().Tick(); }

    StylerButtonWidget widget;
};

} // namespace

Q_DECLARE_METATYPE(Under)

class HoverPollTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneTick_data();
    void oneTick();
    void timerPollsEveryFiftyMilliseconds();
    void disabledTickIsIgnoredAndTimerKeepsRunning();
    void disabledWhileHoveredThenEnabled();
    void twoButtonsPollForThemselves();
    void parkedPollWakesOnlyALiveButton_data();
    void parkedPollWakesOnlyALiveButton();

private:
    void Place(Under under, const HoverFixture& fixture);

    QStringList log_;
    platform::ScriptedWindowing windowing_;
};

void HoverPollTest::init()
{
    windowing_ = {};
    windowing_.cursor = {500, 300};
    platform::InstallWindowing(&windowing_);
    log_.clear();
}

void HoverPollTest::cleanup()
{
    platform::InstallWindowing(nullptr);
}

void HoverPollTest::Place(Under under, const HoverFixture& fixture)
{
    windowing_.windowUnderCursor =
        under == Under::ThisButton ? fixture.widget.Hwnd() : under == Under::OtherWindow ? kToolTip : 0;
}

void HoverPollTest::oneTick_data()
{
    QTest::addColumn<bool>("hoveringBefore");
    QTest::addColumn<Under>("under");
    QTest::addColumn<bool>("hoveringAfter");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("cursor comes over: repaint, then MouseEnters with screen coordinates")
        << false << Under::ThisButton << true << QStringList{"repaint -H-", "MouseEnters 500 300", "timer stopped"};
    QTest::newRow("cursor elsewhere") << false << Under::OtherWindow << false << QStringList{};
    QTest::newRow("no window at all is not the button") << false << Under::NoWindow << false << QStringList{};
    QTest::newRow("cursor leaves: repaint, then MouseLeaves")
        << true << Under::OtherWindow << false << QStringList{"repaint ---", "MouseLeaves 500 300", "timer stopped"};
    QTest::newRow("a tool tip over the button under the cursor is not the button")
        << true << Under::OtherWindow << false << QStringList{"repaint ---", "MouseLeaves 500 300", "timer stopped"};
    QTest::newRow("stays over") << true << Under::ThisButton << true << QStringList{};
}

void HoverPollTest::oneTick()
{
    QFETCH(bool, hoveringBefore);
    QFETCH(Under, under);
    QFETCH(bool, hoveringAfter);
    QFETCH(QStringList, log);

    HoverFixture f(log_);
    // A handler sees the timer stopped: no tick can start while it runs.
    for (auto* event : {&f.button().Events.MouseEnters, &f.button().Events.MouseLeaves})
        *event = [this, &f, logged = *event](std::int32_t x, std::int32_t y) {
            logged(x, y);
            log_ << (f.button().tmrCheck().Enabled() ? "timer running" : "timer stopped");
        };
    f.button().SetFlagsForTools({false, hoveringBefore, false});
    Place(under, f);

    f.Tick();

    QCOMPARE(log_, log);
    QCOMPARE(f.button().Flags().Hovering, hoveringAfter);
    QCOMPARE(f.button().CursorPos().x, 500);
    QCOMPARE(f.button().CursorPos().y, 300);
    QCOMPARE(windowing_.asked.size(), 1u);   // the window under exactly the cursor's point
    QVERIFY(windowing_.asked.front() == (platform::ScreenPoint{500, 300}));
    QVERIFY(f.button().tmrCheck().Enabled());   // restarted at the end of the tick
    QVERIFY(f.button().tmrCheck().Armed());
}

void HoverPollTest::timerPollsEveryFiftyMilliseconds()
{
    HoverFixture live(log_);
    QVERIFY(live.button().tmrCheck().Enabled());
    QCOMPARE(live.button().tmrCheck().Interval(), 50);

    StylerButtonWidget designer(QStringLiteral("StylerButton2"));
    designer.SetAmbientUserMode(false);
    designer.InitNew();
    QVERIFY(!designer.Button().tmrCheck().Enabled());
}

void HoverPollTest::disabledTickIsIgnoredAndTimerKeepsRunning()
{
    HoverFixture f(log_);
    f.button().SetEnabled(false);
    log_.clear();
    Place(Under::ThisButton, f);
    f.Tick();
    QCOMPARE(log_, QStringList{});
    QVERIFY(!f.button().Flags().Hovering);
    QVERIFY(windowing_.asked.empty());   // the cursor is not even looked at
    QVERIFY(f.button().tmrCheck().Enabled() && f.button().tmrCheck().Armed());
}

void HoverPollTest::disabledWhileHoveredThenEnabled()
{
    HoverFixture f(log_);
    Place(Under::ThisButton, f);
    f.Tick();
    f.button().SetEnabled(false);
    Place(Under::OtherWindow, f);   // the cursor leaves while the button is disabled
    f.Tick();
    log_.clear();

    f.button().SetEnabled(true);   // its repaint still sees the hover flag
    QCOMPARE(log_, QStringList{"repaint -H-"});
    f.Tick();
    QCOMPARE(log_, QStringList({"repaint -H-", "repaint ---", "MouseLeaves 500 300"}));
}

void HoverPollTest::twoButtonsPollForThemselves()
{
    HoverFixture one(log_), two(log_, QStringLiteral("StylerButton2"));
    windowing_.windowUnderCursor = one.widget.Hwnd();
    one.Tick();
    windowing_.cursor = {7, 8};
    two.Tick();
    QVERIFY(one.button().Flags().Hovering);
    QVERIFY(!two.button().Flags().Hovering);
    QCOMPARE(one.button().CursorPos().x, 500);
    QCOMPARE(two.button().CursorPos().x, 7);
    QCOMPARE(log_, QStringList({"repaint -H-", "MouseEnters 500 300"}));
}

// A service that knows its answers stand may keep the timer stopped after a tick; its wake
// restarts the poll of a button that is still there, and of no other.
void HoverPollTest::parkedPollWakesOnlyALiveButton_data()
{
    QTest::addColumn<QString>("before");   // what happens to the button while it is parked
    QTest::addColumn<bool>("armedAfterWake");
    QTest::newRow("still there: its poll goes on") << "nothing" << true;
    QTest::newRow("torn down: stays stopped") << "terminate" << false;
    QTest::newRow("destroyed: the wake does nothing") << "destroy" << false;
}

void HoverPollTest::parkedPollWakesOnlyALiveButton()
{
    QFETCH(QString, before);
    QFETCH(bool, armedAfterWake);
    windowing_.parks = true;
    auto fixture = std::make_unique<HoverFixture>(log_);
    Place(Under::ThisButton, *fixture);
    fixture->Tick();
    QCOMPARE(log_, QStringList({"repaint -H-", "MouseEnters 500 300"}));
    QVERIFY(!fixture->button().tmrCheck().Armed());
    QCOMPARE(windowing_.parked.size(), size_t(1));

    if (before == u"terminate")
        fixture->button().UserControl_Terminate();
    else if (before == u"destroy")
        fixture.reset();
    windowing_.Wake();   // under AddressSanitizer, a wake reaching a destroyed button fails here
    if (fixture)
        QCOMPARE(fixture->button().tmrCheck().Armed(), armedAfterWake);
}

QTEST_MAIN(HoverPollTest)
#include "tst_hoverpoll.moc"
