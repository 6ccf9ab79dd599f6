// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small hand-written recognisers; no regular expressions, so they cost the
// fuzzer next to nothing per key.
#include "tests/fuzz/display_text_check.h"

#include <algorithm>

namespace kelvo::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the run of digits starting at from, stopping at the first non-digit or the end; a from at
// or past the end gives 0.
std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && IsDigit(text[from + n])) ++n;
    return n;
}

}  // namespace

bool IsDisplayFormat(std::string_view text) {
    std::size_t pos = text.starts_with('-') ? 1 : 0;
    const std::size_t lead = CountDigits(text, pos);
    // The first group holds one to three digits, so "1234" fails here with lead 4, while "1,234"
    // goes on to the comma loop.
    if (lead < 1 || lead > 3) return false;
    pos += lead;
    while (pos < text.size() && text[pos] == ',') {
        // Each comma needs exactly three digits after it: "1,2345" counts 4 and fails, and pos
        // then skips the comma and its group.
        if (CountDigits(text, pos + 1) != 3) return false;
        pos += 4;
    }
    if (pos < text.size() && text[pos] == '.') pos += 1 + CountDigits(text, pos + 1);
    return pos == text.size();
}

bool IsEntryText(std::string_view text) {
    // A second point is refused here, so the loop below can mark a point without looking for
    // another.
    if (std::count(text.begin(), text.end(), '.') > 1) return false;
    std::size_t pos = text.starts_with('-') ? 1 : 0;
    bool digitSeen = false;
    bool pointSeen = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            pointSeen = true;
        } else if (c == ',') {
            // Only between digits of the integer part.
            if (pointSeen || !digitSeen) return false;
        } else if (IsDigit(c)) {
            digitSeen = true;
        } else {
            break;
        }
    }
    // An E counts only after a digit; a sign and any run of digits and points may follow it, so
    // "1E+2" and even "1E" pass.
    if (pos < text.size() && text[pos] == 'E' && digitSeen) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        while (pos < text.size() && (IsDigit(text[pos]) || text[pos] == '.')) ++pos;
    }
    return pos == text.size();
}

bool IsRegisterPrompt(std::string_view text) {
    if (text == "__") return true;
    const std::size_t digits = CountDigits(text, 0);
    // "5_" and "12_" pass; "123_" fails because three digits are counted.
    return (digits == 1 || digits == 2) && text.size() == digits + 1 && text.back() == '_';
}

}  // namespace kelvo::fuzz
