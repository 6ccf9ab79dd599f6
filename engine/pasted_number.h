// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one grammar a pasted text must follow to become a number: blanks, a
// sign, grouped digits, a fraction, an exponent, one line break at the end.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kelvo {

// Longer texts are refused by their length alone, before a character is read.
inline constexpr std::size_t PastedTextLimit = 1000;

// The number a pasted text holds: blanks (spaces, tabs) around it, an optional
// sign, digits with optional "," separators between groups of three, an
// optional "." with a fraction, an optional exponent (E or e, a sign, digits),
// and at most one trailing line break. Anything else, a value beyond the range
// of numbers, a number other than 0 so small that it would read as 0, or a
// text over PastedTextLimit characters gives no value.
std::optional<double> PastedNumber(std::string_view text);

}  // namespace kelvo
