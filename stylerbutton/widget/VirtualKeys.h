#pragma once

#include <cstdint>

#include <QtCore/Qt>

class QKeyEvent;
class QMouseEvent;

namespace styler {

// Qt's input as the desktop platform numbers it, for the button's handlers.

// Virtual-key code: letters 65..90, digits 48..57, Space 32, Enter 13, F1 112, ...
// A key without a desktop code gives 0.
std::int16_t VirtualKeyOf(const QKeyEvent& event);

// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
std::int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);

// Mouse buttons: 1 left, 2 right, 4 middle, added together for a set of buttons.
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);

} // namespace styler
