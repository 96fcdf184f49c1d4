#pragma once

#include "window/Form1.h"

namespace veskar {

// The command buttons the tool's window is built with.
ButtonFactory MakeCommandButtons();

} // namespace veskar
