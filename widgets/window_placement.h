// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: the main window where it was left unless no screen
// would show it; the About and statistics windows just inside the main
// window's corner the first time in a run, at a fixed spot after that.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace kelvo {

// Where a window left at `position` opens. `outline` and `titleLine` are in
// the window's own coordinates, `screens` are the screens' available areas.
// The position stands while at least half of the title line shows on one
// screen. Otherwise the window moves the least that puts its whole outline on
// the screen holding most of it, or on `primary` when none holds any of it;
// an outline larger than that screen keeps its top-left corner on it.
QPoint ReachablePosition(QPoint position, const QRect& outline, const QRect& titleLine, const QList<QRect>& screens,
                         const QRect& primary);

// 100 twips right of and below the main window's top-left corner.
QPoint FirstOpeningPosition(const QWidget& mainWindow);

// 1000 twips from the screen's left and top edges.
QPoint LaterOpeningPosition();

}  // namespace kelvo
