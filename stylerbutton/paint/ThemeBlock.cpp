#include "stylerbutton/paint/ThemeBlock.h"

namespace styler::paint {

// An enabled button, by its flags (first row that holds wins):
//
//   Hovering  HasFocus  Pressed | over the base | focus rectangle (if FocusDottedRect)
//   true      either    false   | hover         | no
//   false     true      false   | focused       | yes
//   either    true      true    | pressed       | yes
//   either    false     true    | pressed       | no
//   false     false     false   | -             | no
//
// A disabled button gets the disabled recipe whatever its flags, and never a focus
// rectangle. The focus rectangle goes under the icon and the caption.
//
// Every state recipe of a theme runs the same operations as its base recipe with
// other colours (Theme 2's even starts with its own Fill), so it paints every pixel
// the base painted and leaves the same pen, background and work rectangle. Drawing
// the base first would change nothing that can be seen afterwards; it is left out,
// which halves the cost of the hover, focused and pressed looks.
void DrawThemeBlock(Recipe& r, const ThemeRecipes& theme)
{
    const Look& look = r.look;
    if (!look.Enabled) {
        theme.Disabled(r);
        r.Icon();
        r.Text(look.CaptionDisableColor);
        return;
    }
    if (look.Hovering && !look.Pressed) {
        theme.Hover(r);
    } else if (look.HasFocus && !look.Pressed) {
        theme.Focused(r);
        if (look.FocusDottedRect)
            r.Focus();
    } else if (look.Pressed) {
        theme.Pressed(r);
        if (look.HasFocus && look.FocusDottedRect)
            r.Focus();
    } else {
        theme.Base(r);
    }
    r.Icon();
    r.Text(look.ForeColor);
}

} // namespace styler::paint
