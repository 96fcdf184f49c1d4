#pragma once

#include <QtCore/QString>

#include "platform/store/PropertyBag.h"
#include "app/window/Form1.h"

namespace veskar {

// The window's saved design, compiled into the program so that it is found wherever the
// program runs.
inline constexpr char kForm1DesignPath[] = ":/veskar/Form1.design";

// The command buttons the tool's window is built with: live StylerButtons, each loaded from
// its section of the window's design.
ButtonFactory MakeCommandButtons();

// The same from another design file. The file is read once, here. A missing or unreadable
// file, or a value that cannot be read, gives a warning through sink and leaves the
// properties concerned at their defaults; a button without a section of its own starts as
// a new button. The window opens either way.
ButtonFactory MakeCommandButtons(const QString& designPath, const platform::WarningSink& sink = platform::DefaultWarningSink);

} // namespace veskar
