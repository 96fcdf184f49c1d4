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
    static Hwnd next = 0;   // UI thread only
    const QVariant known = widget->property(kHwndProperty);
    if (known.isValid())
        return known.value<Hwnd>();
    const Hwnd hwnd = ++next;
    widget->setProperty(kHwndProperty, QVariant::fromValue(hwnd));
    return hwnd;
}

ScreenPoint LiveWindowing::GetCursorPos()
{
    if (!sample_ || sampleAge_.nsecsElapsed() > kSampleLifeNs) {
        sample_ = QueryX11Pointer();
        sampleAge_.start();
    }
    const QPoint pos = sample_ ? sample_->position : QCursor::pos();
    return {pos.x(), pos.y()};
}

Hwnd LiveWindowing::WindowFromPoint(std::int32_t x, std::int32_t y)
{
    const QPoint point(x, y);
    // The window under the pointer was named by the pointer query just made.
    if (sample_ && sample_->position == point && sampleAge_.nsecsElapsed() <= kSampleLifeNs)
        return HwndOf(X11WidgetAt(*sample_));
    return HwndOf(QApplication::widgetAt(point));
}

void InstallLiveServicesIfNone()
{
    static LiveWindowing windowing;
    static QtMessageBox messageBox;
    if (!WindowingInstalled())
        InstallWindowing(&windowing);
    if (!MessageBoxInstalled())
        InstallMessageBox(&messageBox);
}

} // namespace platform
