// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of numbers: reading a number from a text, the plain text of a
// number, and the display format. Locale-free: "." is always the decimal point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// 0 to 9 and nothing else, whatever the locale (std::isdigit follows it).
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both readers take the program's own texts of the largest doubles back: the
// 15 significant digits of the largest double, 1.79769313486232E+308, lie just
// beyond the double range, and a number no further out than that reads as the
// largest double of its sign, so a number on show never reads as 0.

// The number at the start of a text. Blanks, tabs and line feeds anywhere are
// ignored; a sign, digits with at most one ".", and an exponent ("E" or "D")
// are read up to the first character that cannot continue the number. A text
// without a number gives 0; a magnitude beyond the double range gives the
// largest finite double of that sign. Never fails.
double LeadingValue(std::string_view text);

// The whole text as a number: surrounding blanks, a sign, digits with ","
// between groups of the integer part, at most one ".", an exponent. Anything
// else, or a value further beyond the double range, gives no value.
std::optional<double> StrictValue(std::string_view text);

// The plain text of a number: up to 15 significant digits, no grouping, no
// trailing zeros or point, "-" for negatives, and the exponent form (1.5E+20,
// 1E-05) below 1E-4 and from 1E+15 on in magnitude.
std::string GeneralText(double value);

// X in the display format for the decimal-places text as set: "," between
// groups of three integer digits, "." and the chosen number of places, a bare
// "." for a fractional setting that rounds to 0 places.
std::string DisplayText(double value, std::string_view decimalPlacesText);
// How many places the display shows for the decimal-places text, 0 to 15.
int PlacesShown(std::string_view decimalPlacesText);

// The display format with an explicit pattern: `places` digits after the point
// and, when `point` is true, a point even for 0 places.
std::string FormatFixed(double value, int places, bool point);

}  // namespace kelvo
