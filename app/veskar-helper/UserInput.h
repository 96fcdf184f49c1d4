#pragma once

#include <QtCore/QString>

class QWidget;

namespace veskar {

// Input as a user gives it, delivered through the application like the windowing system's
// own events: a press moves the focus as a click would, filters and handlers see the same
// events they see from a real mouse and keyboard.

// A left-button press and release at the middle of the widget.
void ClickWidget(QWidget* widget);

// Each character as a key press and release to the widget that has the focus in the window
// (whether or not the window is active); characters beyond ASCII arrive as an input
// method's commit, as a Chinese input method sends them. A text longer than kLongestTyped
// arrives whole, in one commit, as a paste does.
inline constexpr qsizetype kLongestTyped = 256;
void TypeText(QWidget* window, const QString& text);

} // namespace veskar
