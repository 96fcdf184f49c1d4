#pragma once

// The live button as this project's own code drives it: the public widget, plus the
// model behind it and the design-file form of its properties, which the library's
// users never see.
#include <StylerButton/StylerButtonWidget.h>

#include "platform/store/DesignFile.h"
#include "platform/text/Font.h"
#include "stylerbutton/StylerButton.h"
