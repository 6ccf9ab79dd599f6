// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Outlines for the borderless windows, built from rounded rectangles given in
// design pixels.
#pragma once

#include <QRegion>

namespace kelvo {

// A rectangle (left and top included, right and bottom excluded) whose
// corners are rounded by an ellipse of corner x corner, all in design pixels.
struct DesignRoundRect {
    int left, top, right, bottom, corner;
};

// The outline in the window's own coordinates. Qt lays windows out in
// device-independent pixels, which are design pixels on every screen, so a
// design value is used as it stands: no scale, no screen's twips per pixel.
QRegion RoundRectRegion(const DesignRoundRect& rect);

}  // namespace kelvo
