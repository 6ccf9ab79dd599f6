// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: lenient and strict reading, the plain text, the display format.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvo {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingValue, ReadsTheNumberAtTheStartAndNeverFails) {
    const LeadingCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"1 2 3", 123},           // blanks anywhere are ignored
        {"\t-4\n5", -45},         // so are tabs and line feeds
        {"1,234.50", 1},          // a comma stops it
        {"-1,234.50", -1},
        {"3.5.2", 3.5},           // a second point stops it
        {".25", 0.25},
        {"-.5", -0.5},
        {"1E3", 1000},
        {"2.5D-1", 0.25},         // D marks an exponent too
        {"1E", 1},                // a mark without digits is not read
        {"7xyz", 7},
        {"+8", 8},
        {"-", 0},
        {".", 0},
        {"__", 0},
        {"4_", 4},
        {"1E-400", 0},            // underflow is zero, not a failure
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingValue, SaturatesBeyondTheDoubleRange) {
    EXPECT_EQ(LeadingValue("1E999"), std::numeric_limits<double>::max());
    EXPECT_EQ(LeadingValue("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
}

TEST(StrictValue, AcceptsOnlyAWholeNumber) {
    const LeadingCase accepted[] = {
        {"1,234.50", 1234.5}, {"-1,234.50", -1234.5}, {" 12 ", 12}, {"0.33", 0.33},
        {"1E+20", 1e20},      {"-2.5e-3", -0.0025},   {"5.", 5},    {".5", 0.5},
    };
    for (const auto& c : accepted) EXPECT_EQ(StrictValue(c.text), c.value) << '"' << c.text << '"';

    for (const char* rejected : {"", ".", "-", "__", "4_", "1.2.3", "12abc", "1,234.5,6", "1E", "1E999", "- 5"})
        EXPECT_FALSE(StrictValue(rejected).has_value()) << '"' << rejected << '"';
}

// The largest double's 15-digit text lies just past the range; the program's
// own texts of the numbers next to it must read back, anything further out not.
TEST(StrictValue, TakesTextsJustPastTheRangeAsTheLargestDouble) {
    constexpr double largest = std::numeric_limits<double>::max();
    const struct {
        std::string text;
        double value;
    } accepted[] = {
        {"1.79769313486232E+308", largest},
        {"-1.79769313486232E+308", -largest},
        {"1.7976931348623158E+308", largest},
        {DisplayText(largest, "2"), largest},
        {DisplayText(-largest, "0"), -largest},
        {"1797693134862320" + std::string(293, '0'), largest},
        {"1.79769313486231E+308", 1.79769313486231e308},
    };
    for (const auto& c : accepted) EXPECT_EQ(StrictValue(c.text), c.value) << '"' << c.text << '"';
    for (const char* rejected : {"1.797693134862321E+308", "1.79769313486233E+308", "1.8E+308", "1E+309"})
        EXPECT_FALSE(StrictValue(rejected).has_value()) << '"' << rejected << '"';
    EXPECT_EQ(LeadingValue("1.79769313486232E+308"), largest);
}

struct GeneralCase {
    double value;
    const char* text;
};

TEST(GeneralText, WritesUpToFifteenSignificantDigits) {
    const GeneralCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-0.25, "-0.25"},
        {2.5, "2.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1234.5678, "1234.5678"},
        {-12.75, "-12.75"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-1e20, "-1E+20"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {3.2e-15, "3.2E-15"},
        {1e300, "1E+300"},
        {0.1 + 0.2, "0.3"},
        {37.77777777777778, "37.7777777777778"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

struct DisplayCase {
    double value;
    const char* places;
    const char* text;
};

TEST(DisplayText, GroupsDigitsAndShowsTheChosenPlaces) {
    const DisplayCase cases[] = {
        {0, "2", "0.00"},
        {-1234.5, "0", "-1,235"},
        {-1234.5, "2", "-1,234.50"},
        {1234.5, "0.4", "1,235."},      // a fractional setting that rounds to 0 keeps the point
        {2.5, "0", "3"},                // halves away from zero
        {-2.5, "0", "-3"},
        {2.675, "2", "2.68"},           // rounded as it reads, not as it is stored
        {1.0 / 3, "2", "0.33"},
        {1.0 / 3, "15", "0.333333333333333"},
        {999.995, "2", "1,000.00"},     // a carry into a new group
        {-0.001, "2", "0.00"},          // no sign on a value that shows as zero
        {1234567, "2.5", "1,234,567.00"},  // 2.5 places round to the even 2
        {1234567, "3.5", "1,234,567.0000"},
        {1e20, "2", "100,000,000,000,000,000,000.00"},
        {3.2e-15, "2", "0.00"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {12, "letters", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayText(c.value, c.places), c.text) << c.value << " at " << c.places;
}

TEST(DisplayText, ShowsTheLargestDoubleWhole) {
    const std::string text = DisplayText(std::numeric_limits<double>::max(), "15");
    EXPECT_EQ(text.substr(0, 8), "179,769,");
    EXPECT_EQ(text.substr(text.size() - 16), ".000000000000000");
}

}  // namespace
}  // namespace kelvo
