#pragma once

#include "stylerbutton/paint/Recipe.h"

namespace styler::paint {

// The five recipes of one theme.
struct ThemeRecipes {
    void (*Disabled)(Recipe&);
    void (*Base)(Recipe&);
    void (*Hover)(Recipe&);
    void (*Focused)(Recipe&);
    void (*Pressed)(Recipe&);
};

// The skeleton every theme block shares: the disabled recipe, or the base recipe
// with the first state case over it; then icon and caption.
void DrawThemeBlock(Recipe& r, const ThemeRecipes& theme);

} // namespace styler::paint
