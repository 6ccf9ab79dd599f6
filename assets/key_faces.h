// The key faces, the window icon and the arrow bitmap, loaded from the
// pictures embedded in the program (drawn by tools/draw-faces).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kelvo {

// The face with this id (such as "plus", "sin" or "ok") at the screen's
// device pixel ratio; a null pixmap for an unknown id.
QPixmap KeyFace(const QString& id);

QIcon WindowIcon();
QPixmap ArrowBitmap();

}  // namespace kelvo
