// The About window's picture, a 640 x 480 drawing of a calculator on a
// dusk-coloured ground, drawn when the window first needs it.
#pragma once

#include <QImage>

namespace kelvo {

QImage DrawAboutPicture();

}  // namespace kelvo
