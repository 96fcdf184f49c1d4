#include "platform/timer/Timer.h"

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

    // Waits for the first beat at or after `earliestMs` on the monotonic clock.
    void Add(Timer* timer, qint64 earliestMs)
    {
        waiting_.push_back({timer, (earliestMs + interval_ - 1) / interval_ * interval_});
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
                w.timer->beatMs_ = w.dueMs;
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
    Arm(When::NextBeat);
}

void Timer::Tick()
{
    if (onTick_)
        onTick_();
    // onTick may have changed the interval or disabled the timer; both re-arm or stop.
    if (!armed_)
        Arm(beatMs_ >= 0 ? When::AfterBeat : When::Fresh);
    beatMs_ = -1;
}

void Timer::Arm(When when)
{
    if (armed_)
        Beat::Of(armedInterval_).Remove(this);
    armed_ = enabled_ && interval_ > 0;
    if (!armed_)
        return;
    armedInterval_ = interval_;
    const qint64 now = NowMs();
    qint64 earliest = now + interval_ / 2;
    if (when == When::NextBeat)
        earliest = now + 1;
    else if (when == When::AfterBeat)
        earliest = std::max(beatMs_ + interval_, now + 1);
    Beat::Of(interval_).Add(this, earliest);
}

} // namespace platform
