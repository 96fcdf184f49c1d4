#pragma once

#include <functional>

#include <QtCore/QTimer>

namespace platform {

// A control's timer: while enabled with an interval above 0, onTick runs on the UI
// thread every interval. Each tick is armed afresh after the previous one has run,
// so a slow tick never queues up others; interval 0 never ticks.
class Timer {
public:
    explicit Timer(std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetInterval(int ms);   // restarts the count while enabled
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // What a timeout does: runs onTick, then arms the next tick if still due.
    // Public so that tests drive the timer without waiting.
    void Tick();

    // True while a tick is scheduled.
    bool Armed() const { return timer_.isActive(); }

private:
    void Arm();

    std::function<void()> onTick_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace platform
