#include "platform/windowing/MessageBox.h"
#include "stylerbutton/StylerButton.h"

// Input only flips flags, repaints and raises events; the look is chosen by the
// repaint from the flags.
//
//   notification        | enabled                                        | disabled
//   --------------------+------------------------------------------------+----------
//   click               | raise Click                                    | nothing
//   double click        | raise DoubleClick                              | nothing
//   focus gained / lost | HasFocus := true / false; repaint              | nothing
//   key down  (code)    | raise KeyDown; code 32: Pressed := true; rep.  | nothing
//   key press (char)    | raise KeyPress; char 13: raise Click           | nothing
//   key up    (code)    | raise KeyUp; code 32: Pressed := false; rep.   | nothing
//   mouse down (button) | raise MouseDown; button 1: Pressed := true; r. | nothing
//   mouse move          | raise MouseMove                                | nothing
//   mouse up  (button)  | raise MouseUp; button 1: Pressed := false; r.  | nothing
//   paint request       | Cls; repaint (StylerButton.cpp)                | the same
//   access key (char)   | message box with the code in decimal           | the same
//
// Codes and buttons are tested after the host's handler has returned: it gets them
// by reference and may change the reaction (0 for Enter suppresses the Click). A
// flag is set and repainted even when it already had the value.
namespace styler {

namespace {

constexpr std::int16_t kSpace = 32;
constexpr std::int16_t kEnter = 13;
constexpr std::int16_t kLeftButton = 1;

template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args&... args)
{
    if (handler)
        handler(args...);
}

} // namespace

void StylerButton::UserControl_Click()
{
    if (m.Enabled)
        Raise(Events.Click);
}

void StylerButton::UserControl_DblClick()
{
    if (m.Enabled)
        Raise(Events.DoubleClick);
}

void StylerButton::UserControl_GotFocus()
{
    if (!m.Enabled)
        return;
    m.Flags.HasFocus = true;
    DrawButton();
}

void StylerButton::UserControl_LostFocus()
{
    if (!m.Enabled)
        return;
    m.Flags.HasFocus = false;
    DrawButton();
}

void StylerButton::UserControl_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift)
{
    if (!m.Enabled)
        return;
    Raise(Events.KeyDown, KeyCode, Shift);
    if (KeyCode == kSpace) {
        m.Flags.Pressed = true;
        DrawButton();
    }
}

void StylerButton::UserControl_KeyPress(std::int16_t& KeyAscii)
{
    if (!m.Enabled)
        return;
    Raise(Events.KeyPress, KeyAscii);
    if (KeyAscii == kEnter)
        Raise(Events.Click);
}

void StylerButton::UserControl_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift)
{
    if (!m.Enabled)
        return;
    Raise(Events.KeyUp, KeyCode, Shift);
    if (KeyCode == kSpace) {
        m.Flags.Pressed = false;
        DrawButton();
    }
}

void StylerButton::UserControl_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)
{
    if (!m.Enabled)
        return;
    Raise(Events.MouseDown, Button, Shift, x, y);
    if (Button == kLeftButton) {
        m.Flags.Pressed = true;
        DrawButton();
    }
}

void StylerButton::UserControl_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)
{
    if (m.Enabled)
        Raise(Events.MouseMove, Button, Shift, x, y);
}

void StylerButton::UserControl_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)
{
    if (!m.Enabled)
        return;
    Raise(Events.MouseUp, Button, Shift, x, y);
    if (Button == kLeftButton) {
        m.Flags.Pressed = false;
        DrawButton();
    }
}

void StylerButton::UserControl_AccessKeyPress(std::int16_t KeyAscii)
{
    platform::CurrentMessageBox().MsgBox(QString::number(KeyAscii));
}

} // namespace styler
