#include "platform/windowing/EnterLeaveWindowing.h"

#include <utility>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/windowing/WidgetHwnd.h"

namespace platform {

namespace {

QWindow* TopLevelOf(QWindow* window)
{
    while (window->parent())
        window = window->parent();
    return window;
}

// The top-level widget shown in that window; the last one found is tried first, as the
// pointer mostly stays in the same window from one poll to the next.
QWidget* WidgetShownIn(const QWindow* window)
{
    static QPointer<QWidget> last;   // UI thread only
    if (last && last->windowHandle() == window)
        return last;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == window)
            return last = topLevel;
    }
    return nullptr;
}

} // namespace

EnterLeaveWindowing::EnterLeaveWindowing() : pointer_([this] { Changed(); }) {}

void EnterLeaveWindowing::Changed()
{
    // The polls go back on their clocks; their next ticks ask afresh.
    for (const std::function<void()>& wake : std::exchange(parked_, {}))
        wake();
}

ScreenPoint EnterLeaveWindowing::GetCursorPos()
{
    pointer_.Listen();
    const QPoint at = pointer_.Position();
    return {at.x(), at.y()};
}

Hwnd EnterLeaveWindowing::WindowFromPoint(std::int32_t x, std::int32_t y)
{
    pointer_.Listen();
    QWindow* window = pointer_.Window();
    if (!window)
        return 0;
    const QPoint point(x, y);
    // A press held while the pointer leaves keeps its moves coming to the window it began
    // in, from points outside it, where something not ours may lie.
    if (!QRect(QPoint(), window->size()).contains(window->mapFromGlobal(point)))
        return 0;
    // A native child window (a widget with a window of its own) lies inside its top-level
    // widget's area: the widget found there is the same.
    QWidget* topLevel = WidgetShownIn(TopLevelOf(window));
    if (!topLevel)
        return 0;   // a window of ours that shows no widget
    const QPoint local = topLevel->mapFromGlobal(point);
    if (!topLevel->mask().isEmpty() && !topLevel->mask().contains(local))
        return 0;
    QWidget* widget = topLevel->childAt(local);
    return HwndOf(widget ? widget : topLevel);
}

bool EnterLeaveWindowing::ParkUntilChange(std::function<void()> wake)
{
    // Reports of an application not listened to would never wake the poll.
    if (!pointer_.Listening())
        return false;
    parked_.push_back(std::move(wake));
    return true;
}

} // namespace platform
