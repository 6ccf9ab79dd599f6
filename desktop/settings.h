// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two settings kept between runs, in the per-user store: the decimal
// places and the main window's position in twips.
#pragma once

#include "widgets/design.h"

#include <QString>

#include <optional>

namespace kelvo {

class CalculatorSettings {
public:
    // The decimal-places text as stored; nothing when none is, and the
    // calculator keeps its own.
    std::optional<QString> DecimalPlaces() const;
    // The stored left or top edge in twips (100 when none is stored), or
    // nothing when the stored text is not a number the window can stand at.
    std::optional<float> LeftTwips() const;
    std::optional<float> TopTwips() const;

    void Save(const QString& decimalPlaces, float leftTwips, float topTwips);
};

// A position as text: the plain number form with at most 7 significant digits.
QString SingleText(float value);

}  // namespace kelvo
