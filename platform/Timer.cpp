#include "platform/Timer.h"

namespace platform {

Timer::Timer(std::function<void()> onTick) : onTick_(std::move(onTick))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
}

void Timer::SetInterval(int ms)
{
    interval_ = ms;
    Arm();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Arm();
}

void Timer::Tick()
{
    if (onTick_)
        onTick_();
    // onTick may have changed the interval or disabled the timer; both re-arm or stop.
    if (!timer_.isActive())
        Arm();
}

void Timer::Arm()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace platform
