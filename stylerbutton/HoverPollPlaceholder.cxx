#include "stylerbutton/StylerButton.h"

namespace styler {

// Built only while no source of the library defines the hover poll yet (see
// CMakeLists.txt): the model wires tmrCheck to it, and the poll itself belongs to
// the input handling. The build drops this file as soon as that file arrives.
void StylerButton::tmrCheck_Timer() {}

} // namespace styler
