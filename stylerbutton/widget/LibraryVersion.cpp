/*
 * Gives the library's version as its version header defines it.
 */
#include <StylerButton/StylerButtonVersion.h>

namespace styler {

const char* libraryVersion()
{
    return STYLERBUTTON_VERSION_STRING;
}

} // namespace styler
