// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar of a pasted number: what becomes a value and what is refused.
#include "engine/pasted_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelvo {
namespace {

// A nullopt value means the text is refused; every row in the accepting test has a value.
struct PasteCase {
    std::string text;
    std::optional<double> value;
};

// Accepted: one optional sign; commas only between groups of three digits; an optional point; an E
// or e exponent with an optional sign; blanks or tabs around the number; and at most one trailing
// line end. Zero written with any exponent is still zero.
TEST(PastedNumber, AcceptsOneNumberInTheNarrowGrammar) {
    const PasteCase cases[] = {
        {" -1,234.5e2 ", -123450},
        {"42", 42},
        {"+7", 7},
        {"\t3.25\t", 3.25},
        {"0.333333333333333", 0.333333333333333},
        {"1,234,567", 1234567},
        {"999,999.5", 999999.5},
        {".5", 0.5},
        {"5.", 5},
        {"1E+20", 1e20},
        {"2.5e-3", 0.0025},
        {"12\n", 12},
        {"12\r\n", 12},
        {" 12 \n", 12},
        {"-0", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        // Zero written small, and the smallest numbers a double still holds.
        {"0e-400", 0},
        {"-0.000e5", 0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        // Comparing optionals checks both that a value is present and what that value is.
        EXPECT_EQ(PastedNumber(c.text), c.value);
    }
}

// Refused: a D exponent, which LeadingValue accepts; a leading or doubled line end; a non-breaking
// space between groups; and any nonzero number too small for a double, which would otherwise read
// as 0.
TEST(PastedNumber, RefusesEverythingElse) {
    const std::string refused[] = {
        "",
        " ",
        "\n",
        "abc",
        "12abc",
        "1 2",
        "1,2",
        "1234,567",
        "1,2345",
        "12,3456.5",
        "1,234,56",
        ",123",
        "1,,234",
        "1.234,5",
        "1.2.3",
        ".",
        "-",
        "+-1",
        "--1",
        "1e",
        "1e+",
        "1E2.5",
        "1D3",
        "0x10",
        "12\n\n",
        "12\n ",
        "\n12",
        "12\r",
        "1e309",
        "-1e400",
        // Too small for a double: they would read as 0.
        "1e-400",
        "-1e-400",
        "0.001e-323",
        "2e-324",
        "1\xc2\xa0" "000",
        std::string("1\0" "2", 3),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE('"' + text + '"');
        EXPECT_EQ(PastedNumber(text), std::nullopt);
    }
}

// 999 blanks and a digit make 1000 characters and are read; one more character on either side is
// refused, so the limit is on length, not content.
TEST(PastedNumber, RefusesALongTextByItsLength) {
    const std::string thousand = std::string(999, ' ') + "1";
    EXPECT_EQ(PastedNumber(thousand), 1);
    EXPECT_EQ(PastedNumber(thousand + " "), std::nullopt);
    EXPECT_EQ(PastedNumber(" " + thousand), std::nullopt);
    // A megabyte of digits is refused too, even though every character is valid.
    EXPECT_EQ(PastedNumber(std::string(1 << 20, '1')), std::nullopt);
}

}  // namespace
}  // namespace kelvo
