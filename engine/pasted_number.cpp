// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted text is checked against a narrow grammar first and only then
// converted, so that nothing the clipboard holds is read leniently.
#include "engine/pasted_number.h"

#include "engine/number_text.h"

namespace kelvo {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    std::size_t digits() {
        const std::size_t start = pos_;
        while (IsDigit(peek())) ++pos_;
        return pos_ - start;
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view WithoutLineBreak(std::string_view text) {
    if (text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
    if (text.ends_with('\n')) return text.substr(0, text.size() - 1);
    return text;
}

std::string_view WithoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Digits, or a first group of one to three digits followed by ",ddd" groups.
std::size_t IntegerDigits(Scanner& s, bool& valid) {
    std::size_t count = s.digits();
    if (s.peek() != ',') return count;
    if (count == 0 || count > 3) valid = false;
    while (s.take(',')) {
        const std::size_t group = s.digits();
        if (group != 3) valid = false;
        count += group;
    }
    return count;
}

// Whether any digit before the exponent is other than 0.
bool HasNonZeroDigit(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("Ee"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

bool FollowsGrammar(std::string_view number) {
    Scanner s(number);
    if (!s.take('-')) s.take('+');
    bool valid = true;
    std::size_t mantissaDigits = IntegerDigits(s, valid);
    if (s.take('.')) mantissaDigits += s.digits();
    if (!valid || mantissaDigits == 0) return false;
    if (s.take('E') || s.take('e')) {
        if (!s.take('-')) s.take('+');
        if (s.digits() == 0) return false;
    }
    return s.atEnd();
}

}  // namespace

std::optional<double> PastedNumber(std::string_view text) {
    if (text.size() > PastedTextLimit) return std::nullopt;
    const std::string_view number = WithoutBlanks(WithoutLineBreak(text));
    if (!FollowsGrammar(number)) return std::nullopt;
    // The grammar is a narrowing of the strict reading, which does the
    // conversion and refuses a value past the range.
    const std::optional<double> value = StrictValue(number);
    // Too small for a double (1e-400) is out of range as much as too large:
    // entering 0 for it would put a different number into X.
    if (value == 0.0 && HasNonZeroDigit(number)) return std::nullopt;
    return value;
}

}  // namespace kelvo
