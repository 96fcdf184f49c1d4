/*
 * Implements the live windowing service. Widgets get numbered handles, kept as a Qt property.
 * Pointer questions share one cached X11 pointer sample. A native event filter on the current
 * application notes X traffic, and a sample is retaken only when traffic has been heard and the
 * sample is older than kSampleLifeNs. WatchEvents runs before each pointer read so that the filter
 * follows a replaced application object.
 */
#include "platform/LiveWindowing.h"

#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/MessageBox.h"
#include "platform/QtMessageBox.h"

namespace platform {

namespace {

constexpr char kHwndProperty[] = "veskarHwnd";

} // namespace

Hwnd HwndOf(QWidget* widget)
{
    if (!widget)
        return 0;
    // Pre-incremented from 0, so the first handle is 1 and no widget gets 0.
    static Hwnd next = 0;   // UI thread only
    const QVariant known = widget->property(kHwndProperty);
    if (known.isValid())
        return known.value<Hwnd>();
    const Hwnd hwnd = ++next;
    widget->setProperty(kHwndProperty, QVariant::fromValue(hwnd));
    return hwnd;
}

LiveWindowing::~LiveWindowing()
{
    if (watching_)
        watching_->removeNativeEventFilter(this);
}

bool LiveWindowing::nativeEventFilter(const QByteArray& eventType, void*, qintptr*)
{
    if (eventType == "xcb_generic_event_t")
        heardSinceSample_ = true;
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
    // Events sent before the filter was installed went unseen, so the next sample must be taken
    // fresh.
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
    // With no sample the position comes from Qt, and the empty sample_ makes the next call query
    // again.
    const QPoint pos = sample_ ? sample_->position : QCursor::pos();
    return {pos.x(), pos.y()};
}

Hwnd LiveWindowing::WindowFromPoint(std::int32_t x, std::int32_t y)
{
    const QPoint point(x, y);
    // The window under the pointer was named by the pointer query that still stands.
    if (SampleStands() && sample_->position == point)
        return HwndOf(X11WidgetAt(*sample_));
    // No standing sample at this exact point, so Qt walks the window tree itself.
    return HwndOf(QApplication::widgetAt(point));
}

LiveWindowing& TheLiveWindowing()
{
    static LiveWindowing windowing;
    return windowing;
}

void InstallLiveServicesIfNone()
{
    LiveWindowing& windowing = TheLiveWindowing();
    // Static, so the pointer handed to InstallMessageBox outlives this call.
    static QtMessageBox messageBox;
    if (!WindowingInstalled())
        InstallWindowing(&windowing);
    if (!MessageBoxInstalled())
        InstallMessageBox(&messageBox);
}

} // namespace platform
