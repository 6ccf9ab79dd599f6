// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit the surfaces are designed in, and their conversions to
// pixels: whether one rounds or truncates is in its name.
#pragma once

#include <QRect>

namespace kelvo {

// 1440 twips to the inch at 96 design pixels to the inch. Qt lays windows out
// in device-independent pixels, 96 to the inch, so this holds on every screen.
inline constexpr int TwipsPerDesignPixel = 15;

// A fraction of a pixel dropped: how the surfaces place their controls.
QRect TruncateTwipsToPixels(int left, int top, int width, int height);
constexpr int TruncateTwipsToPixels(int twips) { return twips / TwipsPerDesignPixel; }

// The nearest whole pixel, halves away from zero: window positions and the
// ends of lines.
int RoundTwipsToPixels(double twips);

constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerDesignPixel; }

}  // namespace kelvo
