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
    QElapsedTimer clock;
    clock.start();
    QList<qint64> first, second;
    QEventLoop loop;
    Timer a([&] { first << clock.elapsed(); });
    Timer b([&] {
        second << clock.elapsed();
        if (second.size() == 4)
            loop.quit();
    });
    a.SetInterval(50);
    b.SetInterval(50);
    a.SetEnabled(true);
    QTimer::singleShot(17, &loop, [&] { b.SetEnabled(true); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(second.size(), 4);
    // Every tick of the later timer came in the same pass of the event loop as one of the first's.
    for (const qint64 at : second) {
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

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_platform_timer.moc"
