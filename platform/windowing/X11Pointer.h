#pragma once

#include <cstdint>
#include <optional>

#include <QtCore/QPoint>

class QWidget;

namespace platform {

// The pointer as the X server reports it in one round trip: where it is, and which child
// of the root window (a top-level window or its frame) it lies in.
struct X11PointerSample {
    QPoint position;            // screen pixels
    std::uint32_t rootChild = 0; // 0: over the bare root window
};

// Nothing where this shortcut does not hold exactly: not on X, several X screens, or a
// screen scaled away from one logical pixel per device pixel.
std::optional<X11PointerSample> QueryX11Pointer();

// The widget that would receive the mouse at the sample's position, found as
// QApplication::widgetAt finds it, but starting from the root's child that the sample
// named instead of asking the server for it again.
QWidget* X11WidgetAt(const X11PointerSample& sample);

} // namespace platform
