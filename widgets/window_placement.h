// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the About and statistics windows open: just inside the main window's
// corner the first time in a run, at a fixed spot on the screen after that.
#pragma once

#include <QPoint>

class QWidget;

namespace kelvo {

// 100 twips right of and below the main window's top-left corner.
QPoint FirstOpeningPosition(const QWidget& mainWindow);

// 1000 twips from the screen's left and top edges.
QPoint LaterOpeningPosition();

}  // namespace kelvo
