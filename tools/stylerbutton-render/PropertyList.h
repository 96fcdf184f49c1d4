#pragma once

#include <QtCore/QString>

namespace render {

// Every property --set and --print take, one line each in the order saving writes them, with
// its type, the value a new button starts with and the default a stored design falls back to,
// and how values are written. Read from the button's own property table, so it cannot drift
// from what --set takes. Needs the application object (the default font is the host's).
QString PropertyList();

} // namespace render
