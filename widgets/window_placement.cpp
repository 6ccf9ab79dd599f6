// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_placement.h"

#include "widgets/twips.h"

#include <QWidget>

namespace kelvo {

QPoint FirstOpeningPosition(const QWidget& mainWindow) {
    return {RoundTwipsToPixels(PixelsToTwips(mainWindow.x()) + 100),
            RoundTwipsToPixels(PixelsToTwips(mainWindow.y()) + 100)};
}

QPoint LaterOpeningPosition() { return {RoundTwipsToPixels(1000), RoundTwipsToPixels(1000)}; }

}  // namespace kelvo
