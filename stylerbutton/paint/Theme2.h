/*
 * Declares the table of Theme 2's five state recipes.
 */
#pragma once

#include "stylerbutton/paint/ThemeBlock.h"

namespace styler::paint::Theme2 {

const ThemeRecipes& Recipes();

} // namespace styler::paint::Theme2
