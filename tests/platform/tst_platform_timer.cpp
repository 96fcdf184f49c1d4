/*
 * Tests platform::Timer, which runs a handler on an interval and is armed only while enabled with
 * a positive interval. The first tests call Tick directly with no event loop; the last two run a
 * real QEventLoop and time ticks with QElapsedTimer to check that timers of one interval share
 * beats. Ticks within 1 ms of each other count as one wake-up, and each loop has a 10 s single
 * shot that quits it.
 */
#include <QtTest/QtTest>

#include "platform/Timer.h"

using platform::Timer;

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
};

void TimerTest::armedOnlyWhenEnabledWithAnInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("armed");
    QTest::newRow("50 ms, enabled") << 50 << true << true;
    QTest::newRow("50 ms, stopped (as a new control's timer)") << 50 << false << false;
    // The interval is kept as given, even 0 or negative; only Armed turns false.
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
    // Calling Tick directly runs the handler without waiting; the timer stays armed after.
    timer.Tick();
    timer.Tick();
    QCOMPARE(ticks, 2);
    QVERIFY(timer.Armed());
}

void TimerTest::handlerThatDisablesStopsTheTimer()
{
    // The handler needs the timer it runs in, so the pointer is filled in after construction.
    Timer* self = nullptr;
    Timer timer([&] { self->SetEnabled(false); });
    self = &timer;
    timer.SetInterval(50);
    timer.SetEnabled(true);
    // Disabling inside the handler must outlast the re-arming that follows a tick.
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
    // Interval 0 disarms but leaves Enabled true.
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.Armed());
}

// Two polls started at unrelated moments wake the program once per beat, not twice.
void TimerTest::timersOfOneIntervalTickTogether()
{
    QElapsedTimer clock;
    clock.start();
    QList<qint64> first, second;
    QEventLoop loop;
    // Records milliseconds since the clock started.
    Timer a([&] { first << clock.elapsed(); });
    Timer b([&] {
        second << clock.elapsed();
        if (second.size() == 4)
            loop.quit();
    });
    a.SetInterval(50);
    b.SetInterval(50);
    a.SetEnabled(true);
    // b starts 17 ms after a, off a's beat.
    QTimer::singleShot(17, &loop, [&] { b.SetEnabled(true); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(second.size(), 4);
    // Every tick of the later timer came in the same pass of the event loop as one of the first's.
    for (const qint64 at : second) {
        // Paired means within 1 ms: a tick at 117 pairs with one of a's at 116 or 118.
        const bool paired = std::any_of(first.begin(), first.end(), [at](qint64 other) { return qAbs(other - at) <= 1; });
        QVERIFY2(paired, qPrintable(QStringLiteral("a tick at %1 ms came alone; the first timer ticked at %2")
                                        .arg(at)
                                        .arg([&] {
                                            QStringList all;
                                            for (qint64 t : first)
                                                all << QString::number(t);
                                            return all.join(u' ');
                                        }())));
    }
}

// A timer resumed 40 ms into a 50 ms beat ticks with the others at the next beat, not one
// beat later as a timer armed afresh would: none of the others' ticks falls between.
void TimerTest::resumedTimerJoinsTheNextBeat()
{
    QElapsedTimer clock;
    clock.start();
    QList<qint64> first;
    qint64 resumedAt = -1, resumedTick = -1;
    QEventLoop loop;
    // b is never passed to SetEnabled; Resume is what enables it.
    Timer b([&] {
        resumedTick = clock.elapsed();
        loop.quit();
    });
    b.SetInterval(50);
    Timer a([&] {
        first << clock.elapsed();
        if (first.size() == 1) {
            // Fires 40 ms after a's first tick, 10 ms before a's next beat.
            QTimer::singleShot(40, Qt::PreciseTimer, &loop, [&] {
                resumedAt = clock.elapsed();
                b.Resume();
            });
        }
    });
    a.SetInterval(50);
    a.SetEnabled(true);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // Resume leaves b enabled.
    QVERIFY(b.Enabled());
    QVERIFY(resumedTick >= 0);
    // The 1 ms margins keep a tick that falls with either end from counting as between.
    const auto between = [&](qint64 t) { return t > resumedAt + 1 && t < resumedTick - 1; };
    const auto paired = [&](qint64 t) { return qAbs(t - resumedTick) <= 1; };
    QStringList ticks;
    for (qint64 t : first)
        ticks << QString::number(t);
    const QString seen = QStringLiteral("resumed at %1 ms, ticked at %2 ms; the others ticked at %3 ms")
                             .arg(resumedAt)
                             .arg(resumedTick)
                             .arg(ticks.join(u' '));
    // No tick of a may fall between the resume and b's tick, and one of a's must pair with b's.
    QVERIFY2(std::none_of(first.begin(), first.end(), between), qPrintable(seen));
    QVERIFY2(std::any_of(first.begin(), first.end(), paired), qPrintable(seen));
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_platform_timer.moc"
