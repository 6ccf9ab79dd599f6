// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A number wider than the display is never cut: it is shown in a smaller
// face, down to one still easily read, and past that in its short form.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace kelvo {

// The smallest face the display uses, in points: two thirds of its own.
inline constexpr double SmallestDisplayPoints = 12;

struct FittedText {
    QString text;
    QFont font;
};

// The text in the largest face from `font` down to SmallestDisplayPoints
// that fits `width` pixels. A number that fits in none is written in its
// short form, as the stack window writes X ("9.9999996E+31"), where
// `shortForm` allows (not while the user types into the box); X itself is
// unchanged.
FittedText FitToWidth(const QString& text, const QFont& font, int width, bool shortForm);

// The width a line edit gives its text, in pixels.
int TextWidthOf(const QLineEdit& box);

}  // namespace kelvo
