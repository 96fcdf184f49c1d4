/*
 * Declares the table of Theme 3's five state recipes.
 */
#pragma once

#include "stylerbutton/paint/ThemeBlock.h"

namespace styler::paint::Theme3 {

const ThemeRecipes& Recipes();

} // namespace styler::paint::Theme3
