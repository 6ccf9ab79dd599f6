// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes the display text may take, for the key fuzzer's invariants: a
// finished value in the display format, a number being keyed, or the prompt.
#pragma once

#include <string_view>

namespace kelvo::fuzz {

// "-"? then 1 to 3 digits, groups of "," and three digits, and "." with any
// number of digits: 1,234.50 or -0 or 12. (a bare point at fractional places).
bool IsDisplayFormat(std::string_view text);

// The text of a number being keyed: "-"? digits with at most one ".", maybe
// empty. Keys that convert X during entry (In/Cm, F/C, the angle mode) leave
// it in the display format, group separators and all, and digits then follow.
// Backspace on a value in exponent form leaves what remains of it (1E+20
// becomes 1E+2), which keying may extend with digits and a point.
bool IsEntryText(std::string_view text);

// The register-number prompt: "__", or one or two digits and "_" (A to F as
// the first key put 10 to 15 there).
bool IsRegisterPrompt(std::string_view text);

}  // namespace kelvo::fuzz
