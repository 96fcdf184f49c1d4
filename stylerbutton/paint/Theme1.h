/*
 * Declares the table of Theme 1's five state recipes.
 */
#pragma once

#include "stylerbutton/paint/ThemeBlock.h"

namespace styler::paint::Theme1 {

const ThemeRecipes& Recipes();

} // namespace styler::paint::Theme1
