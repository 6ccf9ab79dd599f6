// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second reading of the paste grammar, written from its description
// rather than from the scanner, so a fault in one shows against the other.
#include "tests/fuzz/pasted_number_check.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace kelvo::fuzz {

PasteExpectation ExpectedPaste(std::string_view text) {
    // Blanks, a sign, digits (grouped in threes by "," after a group of one
    // to three) with a fraction, or a bare fraction, an exponent, blanks, and
    // one line break at the very end.
    static const std::regex grammar(
        R"([ \t]*[+-]?(([0-9]{1,3}(,[0-9]{3})+|[0-9]+)(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*(\r?\n)?)");
    // Over 1,000 characters, a text is refused whatever it holds.
    if (text.size() > 1000) return {PasteExpectation::Refused};
    const std::string whole(text);
    if (!std::regex_match(whole, grammar)) return {PasteExpectation::Refused};
    std::string number;
    for (const char c : whole)
        if (c != ',') number += c;
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) return {PasteExpectation::Either};
    // A number other than 0 that strtod takes to 0 lies below the doubles.
    const std::string mantissa = number.substr(0, number.find_first_of("eE"));
    if (value == 0 && mantissa.find_first_of("123456789") != std::string::npos) return {PasteExpectation::Refused};
    if (std::abs(value) < DBL_MIN) return {PasteExpectation::AcceptedTiny};
    return {PasteExpectation::Accepted, value};
}

}  // namespace kelvo::fuzz
