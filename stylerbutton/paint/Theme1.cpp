#include "stylerbutton/paint/Theme1.h"

#include "stylerbutton/paint/Theme1Colours.h"

namespace styler::paint::Theme1 {

namespace {

// No outline and no background: the rounded corners come from the window region.
void DrawDisabled(Recipe& r)
{
    const double W = r.W, H = r.H;
    r.Grad(0, 0, W, H / 2, Disabled::UpperTop, Disabled::UpperBottom, Blend::V);   // 1
    r.Grad(0, H / 2, W, H, Disabled::LowerTop, Disabled::LowerBottom, Blend::V);   // 2
}

// Upper band, middle band, then four blocks across the bottom third. The blocks may
// end up to two columns short of the right edge; those pixels keep what was there.
void DrawEnabled(Recipe& r, const Colours& c)
{
    const double W = r.W, H = r.H;
    r.Grad(0, 0, W, H / 2, c.P, UpperBottom, Blend::V);                  // 1
    r.Grad(0, H / 2, W, H - H / 3, c.Q, c.T, Blend::V);                  // 2
    r.Four(0, H - H / 3, W / 4, H / 3, c.T, c.T, c.K, c.L);              // 3
    r.Four(W / 4, H - H / 3, W / 4, H / 3, c.T, c.T, c.L, c.L);          // 4
    r.Four(W - W / 2 - 1, H - H / 3, W / 4, H / 3, c.T, c.T, c.L, c.L);  // 5
    r.Four(W - W / 4 - 1, H - H / 3, W / 4, H / 3, c.T, c.T, c.L, c.K);  // 6
}

void DrawBase(Recipe& r) { DrawEnabled(r, Base); }
void DrawHover(Recipe& r) { DrawEnabled(r, Hover); }
void DrawFocused(Recipe& r) { DrawEnabled(r, Focused); }
void DrawPressed(Recipe& r) { DrawEnabled(r, Pressed); }

} // namespace

const ThemeRecipes& Recipes()
{
    static constexpr ThemeRecipes kRecipes{&DrawDisabled, &DrawBase, &DrawHover, &DrawFocused, &DrawPressed};
    return kRecipes;
}

} // namespace styler::paint::Theme1
