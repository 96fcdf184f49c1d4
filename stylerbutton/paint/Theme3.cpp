#include "stylerbutton/paint/Theme3.h"

#include "stylerbutton/paint/Theme3Colours.h"

namespace styler::paint::Theme3 {

namespace {

// A flat face: the gradient runs between two equal colours over the whole surface.
void DrawDisabled(Recipe& r)
{
    const double W = r.W, H = r.H;
    r.Grad(0, 0, W, H, Disabled::Face, Disabled::Face, Blend::V);   // 1
    r.Pen(Disabled::Outer);                                          // 2
    r.RRect(0, 0, W - 1, H - 1);                                     // 3
    r.Pen(Disabled::Inner);                                          // 4
    r.RRect(1, 1, W - 2, H - 2);                                     // 5
}

// Four quadrants (the right ones mirror the left), edge strips, the top line and
// the bottom strip, then the outline. Row 0 is painted only where the outline runs.
void DrawEnabled(Recipe& r, const Colours& c)
{
    const double W = r.W, H = r.H;
    r.Four(1, 1, W / 2, H / 2 - 1, c.A, c.B, c.C, c.D);                  // 1 upper left
    r.Four(1, H / 2 - 1, W / 2, H / 2 - 1, c.E, c.F, c.G, c.J);          // 2 lower left
    r.Four(W / 2, 1, W / 2, H / 2 - 1, c.B, c.A, c.D, c.C);              // 3 upper right
    r.Four(W / 2, H / 2 - 1, W / 2, H / 2 - 1, c.F, c.E, c.J, c.G);      // 4 lower right
    r.Grad(0, 0, 2, H / 2 - 1, c.K, c.L, Blend::V);                      // 5
    r.Grad(0, H / 2 - 1, 2, H, c.M, c.N, Blend::V);                      // 6
    r.Grad(W - 3, 0, W, H / 2 - 1, c.K, c.L, Blend::V);                  // 7
    r.Grad(W - 3, H / 2 - 1, W, H, c.M, c.N, Blend::V);                  // 8
    r.Grad(0, H - 3, W / 2, H, c.P, c.Q, Blend::H);                      // 9
    r.Grad(W / 2, H - 3, W, H, c.Q, c.P, Blend::H);                      // 10
    r.Grad(0, 1, W / 2, 2, c.P, c.Q, Blend::H);                          // 11
    r.Grad(W / 2, 1, W, 2, c.Q, c.P, Blend::H);                          // 12
    r.Pen(c.S);                                                          // 13
    r.RRect(0, 0, W - 1, H - 1);                                         // 14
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

} // namespace styler::paint::Theme3
