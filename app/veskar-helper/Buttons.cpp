#include "veskar-helper/Buttons.h"

namespace veskar {

ButtonFactory MakeCommandButtons()
{
    // Until the styled button is wired in, the window's own plain push buttons stand in.
    return {};
}

} // namespace veskar
