#include "platform/Timer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTimer>

namespace platform {

namespace {

qint64 NowMs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); // the monotonic clock
}

} // namespace

// The timers of one interval waiting for their tick. Beats fall on the multiples of the
// interval on the monotonic clock; one precise Qt timer wakes the program at the earliest
// beat that any of them waits for, and every timer due by then ticks in that pass.
class Beat {
public:
    explicit Beat(int interval) : interval_(interval)
    {
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake_, &QTimer::timeout, &wake_, [this] { Fire(); });
    }

    // The timers of `interval`, made on first use; UI thread only.
    static Beat& Of(int interval)
    {
        std::unique_ptr<Beat>& beat = All()[interval];
        if (!beat)
            beat = std::make_unique<Beat>(interval);
        return *beat;
    }

    // A timer going away leaves every beat, also one whose pass is under way.
    static void Forget(Timer* timer)
    {
        for (auto& [interval, beat] : All()) {
            beat->Remove(timer);
            std::erase(beat->ticking_, timer);
        }
    }

    // Waits for the first beat at least half an interval from now: a timer armed again by
    // its own tick, even one that came late, waits for the beat after the one it ticked on.
    // A timer due soon waits for the next beat to come.
    void Add(Timer* timer, bool soon)
    {
        const qint64 earliest = NowMs() + (soon ? 1 : interval_ / 2);
        waiting_.push_back({timer, (earliest + interval_ - 1) / interval_ * interval_});
        Aim();
    }

    void Remove(const Timer* timer)
    {
        std::erase_if(waiting_, [timer](const Waiting& w) { return w.timer == timer; });
        Aim();
    }

private:
    struct Waiting {
        Timer* timer;
        qint64 dueMs;
    };

    void Aim()
    {
        if (waiting_.empty()) {
            wake_.stop();
            return;
        }
        const qint64 due = std::min_element(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) {
                               return a.dueMs < b.dueMs;
                           })->dueMs;
        const qint64 wait = std::clamp<qint64>(due - NowMs(), 0, std::numeric_limits<int>::max());
        wake_.start(int(wait));
    }

    void Fire()
    {
        // A tick may arm, disarm or destroy any timer of this beat: the due ones are taken
        // out first, and each ticks only while it is still in the pass.
        const qint64 now = NowMs();
        for (const Waiting& w : waiting_) {
            if (w.dueMs <= now) {
                w.timer->armed_ = false;
                ticking_.push_back(w.timer);
            }
        }
        std::erase_if(waiting_, [now](const Waiting& w) { return w.dueMs <= now; });
        while (!ticking_.empty()) {
            Timer* timer = ticking_.front();
            ticking_.erase(ticking_.begin());
            timer->Tick();
        }
        Aim();
    }

    static std::map<int, std::unique_ptr<Beat>>& All()
    {
        static std::map<int, std::unique_ptr<Beat>> beats;
        return beats;
    }

    int interval_;
    QTimer wake_;
    std::vector<Waiting> waiting_;
    std::vector<Timer*> ticking_; // due in the pass under way, not yet ticked
};

Timer::Timer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

Timer::~Timer()
{
    Beat::Forget(this);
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

void Timer::Resume()
{
    enabled_ = true;
    Arm(true);
}

void Timer::Tick()
{
    if (onTick_)
        onTick_();
    // onTick may have changed the interval or disabled the timer; both re-arm or stop.
    if (!armed_)
        Arm();
}

void Timer::Arm(bool soon)
{
    if (armed_)
        Beat::Of(armedInterval_).Remove(this);
    armed_ = enabled_ && interval_ > 0;
    if (armed_) {
        armedInterval_ = interval_;
        Beat::Of(interval_).Add(this, soon);
    }
}

} // namespace platform
