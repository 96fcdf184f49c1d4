#include "platform/windowing/Windowing.h"
#include "stylerbutton/StylerButton.h"

namespace styler {

// The cursor is polled, not tracked by mouse messages, so that a window lying over
// the button counts as "not over" even though the button's rectangle is under the
// cursor. The timer is stopped for the length of a tick: the next tick comes a full
// interval after this one ends, and none can start inside a MouseEnters or
// MouseLeaves handler.
//
//   Hovering before | window under cursor  | Hovering after | repaint | event
//   ----------------+----------------------+----------------+---------+-------------
//   false           | this button          | true           | yes     | MouseEnters
//   false           | another, or none (0) | false          | no      | —
//   true            | another, or none (0) | false          | yes     | MouseLeaves
//   true            | this button          | true           | no      | —
//
// The repaint comes before the event, so a handler sees the new look already.
//
// When the windowing service knows its answers will stand until something changes (a
// live program on X whose pointer rests), the timer stays stopped after the tick and the
// service restarts it at the next change: a resting window does not wake up 20 times a
// second to learn nothing.
void StylerButton::tmrCheck_Timer()
{
    if (!m.Enabled || !hostEnabled_)
        return;   // frozen while disabled; the timer keeps running
    tmrCheck_.SetEnabled(false);

    platform::Windowing& windowing = platform::CurrentWindowing();
    const platform::ScreenPoint cursor = windowing.GetCursorPos();
    m.CursorPos = {cursor.x, cursor.y};
    const platform::Hwnd under = windowing.WindowFromPoint(m.CursorPos.x, m.CursorPos.y);
    // No window at all (0) is never this button, even before it has a window of its own.
    const bool overThis = under != 0 && under == surface_.hWnd();

    if (!m.Flags.Hovering) {
        if (overThis) {
            m.Flags.Hovering = true;
            DrawButton();
            if (Events.MouseEnters)
                Events.MouseEnters(m.CursorPos.x, m.CursorPos.y);
        }
    } else if (!overThis) {
        m.Flags.Hovering = false;
        DrawButton();
        if (Events.MouseLeaves)
            Events.MouseLeaves(m.CursorPos.x, m.CursorPos.y);
    }

    if (!windowing.ParkUntilChange(PollWaker()))
        tmrCheck_.SetEnabled(true);
}

std::function<void()> StylerButton::PollWaker()
{
    // The service may outlive the button: a wake for a button gone or torn down does nothing.
    if (!pollAlive_)
        pollAlive_ = std::make_shared<char>();
    return [this, alive = std::weak_ptr<char>(pollAlive_)] {
        if (!alive.expired())
            tmrCheck_.Resume();   // at the next beat, as if it had never stopped
    };
}

} // namespace styler
