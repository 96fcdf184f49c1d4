#pragma once

namespace veskar {

// Assistive technology sees the main window as a frame named by its caption (a plain
// top-level QWidget would be a nameless filler). Installs the factory once.
void InstallFrameAccessibility();

} // namespace veskar
