#include <QtTest/QtTest>

#include "platform/timer/Timer.h"

using platform::Timer;

namespace {

constexpr int kBeat = 50;
// A machine busy elsewhere can hold the event loop back past a beat; the tests that need
// the loop on time get this many rounds.
constexpr int kRounds = 5;

// The clock the beats fall on: multiples of the interval.
qint64 MonotonicMs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

// Numbers the passes of the event loop in which timers tick: ticks with one number came in
// one wake-up of the program.
class Passes {
public:
    int Now()
    {
        if (!open_) {
            open_ = true;
            ++number_;
            QMetaObject::invokeMethod(&context_, [this] { open_ = false; }, Qt::QueuedConnection);
        }
        return number_;
    }

private:
    QObject context_;
    bool open_ = false;
    int number_ = 0;
};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void armedOnlyWhenEnabledWithAnInterval_data();
    void armedOnlyWhenEnabledWithAnInterval();
    void tickRunsTheHandlerAndRearms();
    void handlerThatDisablesStopsTheTimer();
    void intervalZeroStopsARunningTimer();
    void timersOfOneIntervalTickTogether();
    void resumedTimerJoinsTheNextBeat();
    void slowTickKeepsTheBeat();
};

void TimerTest::armedOnlyWhenEnabledWithAnInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("armed");
    QTest::newRow("50 ms, enabled") << 50 << true << true;
    QTest::newRow("50 ms, stopped (as a new control's timer)") << 50 << false << false;
    QTest::newRow("interval 0 never ticks") << 0 << true << false;
    QTest::newRow("negative interval never ticks") << -5 << true << false;
}

void TimerTest::armedOnlyWhenEnabledWithAnInterval()
{
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(bool, armed);
    Timer timer([] {});
    timer.SetInterval(interval);
    timer.SetEnabled(enabled);
    QCOMPARE(timer.Interval(), interval);
    QCOMPARE(timer.Enabled(), enabled);
    QCOMPARE(timer.Armed(), armed);
}

void TimerTest::tickRunsTheHandlerAndRearms()
{
    int ticks = 0;
    Timer timer([&] { ++ticks; });
    timer.SetInterval(50);
    timer.SetEnabled(true);
    timer.Tick();
    timer.Tick();
    QCOMPARE(ticks, 2);
    QVERIFY(timer.Armed());
}

void TimerTest::handlerThatDisablesStopsTheTimer()
{
    Timer* self = nullptr;
    Timer timer([&] { self->SetEnabled(false); });
    self = &timer;
    timer.SetInterval(50);
    timer.SetEnabled(true);
    timer.Tick();
    QVERIFY(!timer.Enabled());
    QVERIFY(!timer.Armed());
}

void TimerTest::intervalZeroStopsARunningTimer()
{
    Timer timer([] {});
    timer.SetInterval(50);
    timer.SetEnabled(true);
    timer.SetInterval(0);
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.Armed());
}

// Two polls started at unrelated moments wake the program once per beat, not twice.
void TimerTest::timersOfOneIntervalTickTogether()
{
    Passes passes;
    QList<int> first, second;
    QEventLoop loop;
    Timer a([&] { first << passes.Now(); });
    Timer b([&] {
        second << passes.Now();
        if (second.size() == 4)
            loop.quit();
    });
    a.SetInterval(kBeat);
    b.SetInterval(kBeat);
    a.SetEnabled(true);
    QTimer::singleShot(17, &loop, [&] { b.SetEnabled(true); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(second.size(), 4);
    for (const int pass : second)
        QVERIFY2(first.contains(pass), "the later timer ticked in a wake-up of its own");
}

// A timer resumed 40 ms into a 50 ms beat ticks with the others at the next beat, not one
// beat later as a timer armed afresh would.
void TimerTest::resumedTimerJoinsTheNextBeat()
{
    Passes passes;
    for (int round = 0; round < kRounds; ++round) {
        QList<int> others;
        qint64 firstTickMs = -1, resumedMs = -1;
        int resumedPass = -1;
        QEventLoop loop;
        Timer b([&] {
            resumedPass = passes.Now();
            loop.quit();
        });
        b.SetInterval(kBeat);
        Timer a([&] {
            others << passes.Now();
            if (others.size() == 1) {
                firstTickMs = MonotonicMs();
                QTimer::singleShot(40, Qt::PreciseTimer, &loop, [&] {
                    resumedMs = MonotonicMs();
                    b.Resume();
                });
            }
        });
        a.SetInterval(kBeat);
        a.SetEnabled(true);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(resumedPass > 0);
        const qint64 nextBeatMs = (firstTickMs / kBeat + 1) * kBeat;
        if (resumedMs >= nextBeatMs)
            continue; // held back past the beat it was to join
        QVERIFY(others.size() >= 2);
        QCOMPARE(resumedPass, others[1]);
        return;
    }
    QSKIP("the event loop never ran the resume before the next beat");
}

// A tick that takes 30 ms of a 50 ms beat is followed by one on the next beat, not one
// beat later. Skipping is certain under the fault; a late tick is chance, so a round that
// came late is tried again.
void TimerTest::slowTickKeepsTheBeat()
{
    for (int round = 0; round < kRounds; ++round) {
        QList<qint64> ticks;
        QEventLoop loop;
        Timer a([&] {
            ticks << MonotonicMs();
            if (ticks.size() == 1)
                QThread::msleep(30);
            else
                loop.quit();
        });
        a.SetInterval(kBeat);
        a.SetEnabled(true);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ticks.size(), 2);
        const qint64 beatMs = ticks[0] / kBeat * kBeat;
        if (ticks[1] < beatMs + 2 * kBeat)
            return;
    }
    QFAIL("every round skipped the beat after a slow tick");
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
