#include "platform/windowing/WidgetHwnd.h"

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

namespace platform {

Hwnd HwndOf(QWidget* widget)
{
    if (!widget)
        return 0;
    // Asked for the widget under the pointer at every poll: a hash lookup, not a property.
    static QHash<const QObject*, Hwnd> handles;   // UI thread only
    static Hwnd last = 0;
    const auto known = handles.constFind(widget);
    if (known != handles.constEnd())
        return *known;
    const Hwnd hwnd = ++last;
    handles.insert(widget, hwnd);
    // A later widget at the same address is another window and gets a handle of its own.
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { handles.remove(gone); });
    return hwnd;
}

} // namespace platform
