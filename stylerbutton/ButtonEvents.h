#pragma once

#include <cstdint>
#include <functional>

namespace styler {

// The ten events of the button, in their declared order. A handler runs at once;
// arguments passed by reference come back to the button, which reads them again
// (a KeyPress handler that zeroes Enter suppresses the Click).
struct ButtonEvents {
    std::function<void()> Click;
    std::function<void()> DoubleClick;
    std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)> KeyDown;
    std::function<void(std::int16_t& KeyAscii)> KeyPress;
    std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)> KeyUp;
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseDown;
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseMove;
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseUp;
    std::function<void(std::int32_t x, std::int32_t y)> MouseEnters;
    std::function<void(std::int32_t x, std::int32_t y)> MouseLeaves;
};

} // namespace styler
