/*
 * Paints Theme 2. Each of the five states runs one twelve-step recipe and differs only in its band
 * colours. Recipes hands the five out as a table for DrawThemeBlock.
 */
#include "stylerbutton/paint/Theme2.h"

#include "stylerbutton/paint/Theme2Colours.h"

namespace styler::paint::Theme2 {

namespace {

// The same twelve steps for every state. The Fill erases whatever was drawn before,
// and leaves white as the colour a later Cls clears to.
void DrawRecipe(Recipe& r, const Colours& c)
{
    // W and H are doubles, and each coordinate is rounded once inside Recipe, with ties to even:
    // with H = 31, H / 2 - 1 is 14.5 and becomes 14.
    const double W = r.W, H = r.H;
    r.Fill(Ground);                                          // 1
    r.Grad(3, 3, W - 4, H / 2 - 1, c.A, c.B, Blend::V);      // 2
    r.Grad(3, H / 2 - 1, W - 4, H - 4, c.C, c.D, Blend::V);  // 3
    r.Pen(Outline);                                          // 4
    // The outlines come after the bands, so their strokes lie over the band edges rather than
    // under them.
    r.RRect(0, 0, W - 1, H - 1);                             // 5
    r.Pen(Inner);                                            // 6
    r.RRect(1, 1, W - 2, H - 2);                             // 7
    r.RRect(2, 2, W - 3, H - 3);                             // 8
    // Pix passes its doubles on unrounded; these four set the inner corner pixels back to Ground.
    r.Pix(3, H - 5, Ground);                                 // 9
    r.Pix(3, 3, Ground);                                     // 10
    r.Pix(W - 5, H - 5, Ground);                             // 11
    r.Pix(W - 5, 3, Ground);                                 // 12
}

void DrawDisabled(Recipe& r) { DrawRecipe(r, Disabled); }
void DrawBase(Recipe& r) { DrawRecipe(r, Base); }
void DrawHover(Recipe& r) { DrawRecipe(r, Hover); }
void DrawFocused(Recipe& r) { DrawRecipe(r, Focused); }
void DrawPressed(Recipe& r) { DrawRecipe(r, Pressed); }

} // namespace

const ThemeRecipes& Recipes()
{
    // The field order here (Disabled, Base, Hover, Focused, Pressed) must match ThemeRecipes.
    static constexpr ThemeRecipes kRecipes{&DrawDisabled, &DrawBase, &DrawHover, &DrawFocused, &DrawPressed};
    return kRecipes;
}

} // namespace styler::paint::Theme2
