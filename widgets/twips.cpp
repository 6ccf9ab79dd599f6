// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/twips.h"

#include <cmath>

namespace kelvo {

QRect TruncateTwipsToPixels(int left, int top, int width, int height) {
    return {TruncateTwipsToPixels(left), TruncateTwipsToPixels(top), TruncateTwipsToPixels(width),
            TruncateTwipsToPixels(height)};
}

int RoundTwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerDesignPixel)); }

}  // namespace kelvo
