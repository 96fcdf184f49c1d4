#pragma once

#include <functional>

#include <QtCore/QtGlobal>

namespace platform {

// A control's timer: while enabled with an interval above 0, onTick runs on the UI
// thread every interval. Each tick is armed afresh after the previous one has run,
// so a slow tick never queues up others; interval 0 never ticks.
//
// Timers of one interval keep to a shared beat and tick together, woken by one Qt timer:
// the window's two hover polls, started at unrelated moments, wake the program once per
// beat instead of twice. The first tick after arming comes 0.5 to 1.5 intervals later,
// each one after it on the beat after the one it ticked on: a tick that came late, or
// took long, does not move the ones after it.
class Timer {
public:
    explicit Timer(std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetInterval(int ms);   // restarts the count while enabled
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Enables the timer with its first tick at the very next beat, however near: for a
    // poll taken off the clock while nothing could change, woken because something did.
    void Resume();

    // What a timeout does: runs onTick, then arms the next tick if still due.
    // Public so that tests drive the timer without waiting.
    void Tick();

    // True while a tick is scheduled.
    bool Armed() const { return armed_; }

private:
    friend class Beat;
    enum class When {
        Fresh,     // the first beat at least half an interval away
        NextBeat,  // the next beat, however near
        AfterBeat, // the beat after the one just ticked on, or the next one if that has passed
    };
    void Arm(When when = When::Fresh);

    std::function<void()> onTick_;
    int interval_ = 0;
    bool enabled_ = false;
    bool armed_ = false;
    int armedInterval_ = 0; // the beat waited for while armed
    qint64 beatMs_ = -1;    // the beat of the tick under way; -1 outside a beat's tick
};

} // namespace platform
