#pragma once

#include "platform/windowing/WindowHandle.h"

class QWidget;

namespace platform {

// A widget's window handle: given on first ask, the same for as long as the widget
// lives, never 0, never reused within a run. nullptr is no window: 0.
Hwnd HwndOf(QWidget* widget);

} // namespace platform
