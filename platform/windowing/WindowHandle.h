#pragma once

#include <cstdint>

namespace platform {

// A window as the windowing service names it: a 32-bit number, 0 for none. Windows
// are compared by handle only.
using Hwnd = std::int32_t;

} // namespace platform
