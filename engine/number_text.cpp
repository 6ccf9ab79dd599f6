// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts without the C locale: std::from_chars and std::to_chars only.
#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kelvo {
namespace {

bool IsExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// A decimal number taken apart: value = sign 0.digits... placed so that
// `pointPos` digits stand before the point, times 10^exponent.
struct DecimalParts {
    bool negative = false;
    std::string digits;
    long long pointPos = 0;
    long long exponent = 0;
};

enum class Range { Ok, Overflow };

struct Converted {
    double value = 0;
    Range range = Range::Ok;
};

long long SaturatingAppendDigit(long long n, char digit) {
    constexpr long long limit = 1'000'000'000'000LL;
    return n >= limit ? limit : n * 10 + (digit - '0');
}

// 15 significant digits of a finite, non-zero magnitude and the decimal
// exponent of the first one: value = d.dddddddddddddd x 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits FifteenDigits(double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    SignificantDigits out;
    const auto mark = text.find('e');
    for (char c : text.substr(0, mark))
        if (IsDigit(c)) out.digits.push_back(c);
    std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(), out.exponent);
    return out;
}

// The largest double written to 15 significant digits, 1.79769313486232E+308,
// lies just beyond the range; so do the display texts of the few doubles
// next to it. A number no further out than that is read as the largest double.
bool WithinLargestText(const std::string& digits, long long leadExponent) {
    static const std::string largest = [] {
        std::string text = FifteenDigits(std::numeric_limits<double>::max()).digits;
        return text.erase(text.find_last_not_of('0') + 1);
    }();
    if (leadExponent != 308) return false;
    const auto significant = digits.find_last_not_of('0');
    return digits.compare(0, significant + 1, largest) <= 0;
}

Converted Convert(DecimalParts parts) {
    const auto firstNonZero = parts.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return {};
    parts.pointPos -= static_cast<long long>(firstNonZero);
    parts.digits.erase(0, firstNonZero);

    // Decimal exponent of the leading digit: far outside the double range we
    // know the answer without asking from_chars.
    const long long leadExponent = parts.pointPos - 1 + parts.exponent;
    const double sign = parts.negative ? -1.0 : 1.0;
    if (leadExponent > 400) return {sign * std::numeric_limits<double>::max(), Range::Overflow};
    if (leadExponent < -400) return {};

    std::string text = parts.digits.substr(0, 1) + "." + parts.digits.substr(1) + "e" + std::to_string(leadExponent);
    double magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        if (leadExponent < 0) return {};
        const Range range = WithinLargestText(parts.digits, leadExponent) ? Range::Ok : Range::Overflow;
        return {sign * std::numeric_limits<double>::max(), range};
    }
    return {sign * magnitude, Range::Ok};
}

// Reads digits (and, for the integer part of a strict number, group
// separators) into parts; returns how many digits were read.
template <typename Next>
int ReadDigits(Next& next, DecimalParts& parts, bool countsBeforePoint, bool allowGroups) {
    int count = 0;
    for (char c = next.peek(); IsDigit(c) || (allowGroups && c == ','); c = next.peek()) {
        next.take();
        if (c == ',') continue;
        parts.digits.push_back(c);
        if (countsBeforePoint) ++parts.pointPos;
        ++count;
    }
    return count;
}

// Walks a text, skipping the characters that LeadingValue ignores.
class LenientCursor {
public:
    explicit LenientCursor(std::string_view text) : text_(text) { skip(); }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void take() {
        ++pos_;
        skip();
    }

private:
    void skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

class StrictCursor {
public:
    explicit StrictCursor(std::string_view text) : text_(text) {}
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void take() { ++pos_; }
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads an exponent ("E"/"D", sign, digits) if one follows; a mark without
// digits is not part of the number and is left unread.
template <typename Cursor>
void ReadExponent(Cursor& cursor, DecimalParts& parts) {
    if (!IsExponentMark(cursor.peek())) return;
    Cursor ahead = cursor;
    ahead.take();
    bool negative = false;
    if (ahead.peek() == '+' || ahead.peek() == '-') {
        negative = ahead.peek() == '-';
        ahead.take();
    }
    long long exponent = 0;
    int digits = 0;
    for (; IsDigit(ahead.peek()); ahead.take(), ++digits) exponent = SaturatingAppendDigit(exponent, ahead.peek());
    if (digits == 0) return;
    parts.exponent = negative ? -exponent : exponent;
    cursor = ahead;
}

// Reads a sign, digits and a fraction; returns how many digits were read.
template <typename Cursor>
int ReadMantissa(Cursor& cursor, DecimalParts& parts, bool allowGroups) {
    if (cursor.peek() == '-' || cursor.peek() == '+') {
        parts.negative = cursor.peek() == '-';
        cursor.take();
    }
    int digits = ReadDigits(cursor, parts, true, allowGroups);
    if (cursor.peek() == '.') {
        cursor.take();
        digits += ReadDigits(cursor, parts, false, false);
    }
    return digits;
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string WithGroupSeparators(const std::string& integerDigits) {
    std::string out;
    const auto n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integerDigits[i]);
    }
    return out;
}

void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

double LeadingValue(std::string_view text) {
    LenientCursor cursor(text);
    DecimalParts parts;
    if (ReadMantissa(cursor, parts, false) == 0) return 0;
    ReadExponent(cursor, parts);
    return Convert(std::move(parts)).value;
}

std::optional<double> StrictValue(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    StrictCursor cursor(trimmed);
    DecimalParts parts;
    if (ReadMantissa(cursor, parts, true) == 0) return std::nullopt;
    ReadExponent(cursor, parts);
    if (!cursor.atEnd()) return std::nullopt;

    const Converted converted = Convert(std::move(parts));
    if (converted.range == Range::Overflow) return std::nullopt;
    return converted.value;
}

std::string GeneralText(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    auto [digits, exponent] = FifteenDigits(std::fabs(value));
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += "0";
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    } else {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

std::string FormatFixed(double value, int places, bool point) {
    places = std::clamp(places, 0, 15);
    // Round the value's 15-digit decimal form, halves away from zero, so that
    // 2.675 shows as 2.68 just as it reads.
    std::string scaled = "0";
    if (value != 0 && std::isfinite(value)) {
        const auto [digits, exponent] = FifteenDigits(std::fabs(value));
        const long long keep = static_cast<long long>(exponent) + 1 + places;
        if (keep == 0) {
            scaled = digits[0] >= '5' ? "1" : "0";
        } else if (keep >= static_cast<long long>(digits.size())) {
            scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
        } else if (keep > 0) {
            scaled = digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') IncrementDigits(scaled);
        }
    }
    const auto width = static_cast<std::size_t>(places);
    if (scaled.size() <= width) scaled.insert(0, width + 1 - scaled.size(), '0');

    const std::string integerPart = scaled.substr(0, scaled.size() - width);
    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += WithGroupSeparators(integerPart);
    if (point) out += "." + scaled.substr(scaled.size() - width);
    return out;
}

// A fractional setting rounds to whole places, halves to the even one.
int PlacesShown(std::string_view decimalPlacesText) {
    return static_cast<int>(std::nearbyint(std::clamp(LeadingValue(decimalPlacesText), 0.0, 15.0)));
}

std::string DisplayText(double value, std::string_view decimalPlacesText) {
    if (LeadingValue(decimalPlacesText) == 0) return FormatFixed(value, 0, false);
    return FormatFixed(value, PlacesShown(decimalPlacesText), true);
}

}  // namespace kelvo
