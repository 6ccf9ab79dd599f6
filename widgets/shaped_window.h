// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Outlines for the borderless windows, built from rounded rectangles given in
// design pixels.
#pragma once

#include <QRegion>

namespace kelvo {

// A design value (one design pixel is one screen pixel at 96 dpi) as a device
// coordinate: round(v * scale * 15 / twipsPerPixel + offset), halves to even.
int DesignToDevice(double value, double scale, double twipsPerPixel, int offset);

// Twips per pixel of the screen: TwipsPerDesignPixel on every screen.
double ScreenTwipsPerPixel();

// A rectangle (left and top included, right and bottom excluded) whose
// corners are rounded by an ellipse of corner x corner, all in design pixels.
struct DesignRoundRect {
    int left, top, right, bottom, corner;
};

QRegion RoundRectRegion(const DesignRoundRect& rect, double scaleX, double scaleY, int offsetX, int offsetY);

}  // namespace kelvo
