#include "platform/windowing/LiveWindowing.h"

#include <utility>

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>


namespace platform {

LiveWindowing::~LiveWindowing()
{
    if (watching_)
        watching_->removeNativeEventFilter(this);
}

bool LiveWindowing::nativeEventFilter(const QByteArray& eventType, void*, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    heardSinceSample_ = true;
    // The polls go back on their clocks; their next ticks ask afresh.
    for (const std::function<void()>& wake : std::exchange(parked_, {}))
        wake();
    return false;   // only looked at, never taken
}

void LiveWindowing::WatchEvents()
{
    // A program may make a new application object (tests do): watch the one running now.
    if (watching_ == QCoreApplication::instance())
        return;
    if (watching_)
        watching_->removeNativeEventFilter(this);
    watching_ = QCoreApplication::instance();
    if (watching_)
        watching_->installNativeEventFilter(this);
    heardSinceSample_ = true;
}

bool LiveWindowing::SampleStands() const
{
    return sample_ && (!heardSinceSample_ || sampleAge_.nsecsElapsed() <= kSampleLifeNs);
}

ScreenPoint LiveWindowing::GetCursorPos()
{
    WatchEvents();
    if (!SampleStands()) {
        sample_ = QueryX11Pointer();
        sampleAge_.start();
        heardSinceSample_ = false;
        ++queries_;
    }
    const QPoint pos = sample_ ? sample_->position : QCursor::pos();
    return {pos.x(), pos.y()};
}

Hwnd LiveWindowing::WindowFromPoint(std::int32_t x, std::int32_t y)
{
    const QPoint point(x, y);
    // The window under the pointer was named by the pointer query that still stands.
    if (SampleStands() && sample_->position == point) {
        // The buttons' polls of one beat ask the same question within a millisecond.
        if (!answer_ || answerAge_.nsecsElapsed() > kSampleLifeNs || answer_->sampleNumber != queries_) {
            answer_ = Answer{queries_, HwndOf(X11WidgetAt(*sample_))};
            answerAge_.start();
        }
        return answer_->hwnd;
    }
    return HwndOf(QApplication::widgetAt(point));
}

bool LiveWindowing::ParkUntilChange(std::function<void()> wake)
{
    // Only an answer of the X server is known to stand; a program off X keeps polling.
    if (!sample_ || heardSinceSample_ || watching_ != QCoreApplication::instance())
        return false;
    parked_.push_back(std::move(wake));
    return true;
}

} // namespace platform
