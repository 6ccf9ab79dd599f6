// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key faces and the window icon, taken from the raw
// pixels built into the program (drawn by tools/draw-faces).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kelvo {

// The face with this id (such as "plus", "sin" or "ok") at the screen's
// device pixel ratio; a null pixmap for an unknown id. Faces point into the
// program's read-only pixels: draw them and copy them, never paint on one.
QPixmap KeyFace(const QString& id);
// The same at a density of 1 or 2 device pixels per pixel.
QPixmap KeyFace(const QString& id, int scale);

// The face stretched with area averaging to a key of deviceSize device
// pixels, at that ratio. The build has already stretched every face to the
// key it sits on at 1 and 2 device pixels per pixel; other sizes are
// stretched here.
QPixmap StretchedFace(const QPixmap& face, const QSize& deviceSize, qreal ratio);

QIcon WindowIcon();

}  // namespace kelvo
