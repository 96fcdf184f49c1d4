#pragma once

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

// The artwork compiled into the program.
namespace veskar::assets {

// The window icon: the three images of veskar.ico, or the PNG copies where the icon
// reader leaves one out.
QIcon WindowIcon();

// The 200 x 112 banner of the maker's site.
QPixmap Banner();

} // namespace veskar::assets
