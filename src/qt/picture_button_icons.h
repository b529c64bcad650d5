#pragma once

#include <QIcon>
#include <QPixmap>

namespace glimmer {

// The 16 x 16 pictures of the playlist editor's picture buttons; a disabled button shows Qt's
// grey version of each.
enum class ButtonPicture { ArrowUp, ArrowDown, Play, Stop };
QIcon buttonPictureIcon(ButtonPicture picture);

// The exit banner's close mark: a red rounded square with a white X, 21 x 21.
QPixmap closeMarkPixmap();

}  // namespace glimmer
