// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape entry: its 20-column layout, its colour and its underline, without a window.
#include "engine/tape_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo {
namespace {

struct LayoutCase {
    const char* number;
    const char* label;
    bool underlined;
    const char* line;  // label and number column as the tape shows them
    bool negative;
};

TEST(TapeEntry, LabelAndNumberFillTwentyColumns) {
    const LayoutCase cases[] = {
        {"12.00", ">", false, ">              12.00", false},
        {"3.00", "+", true, "+               3.00", false},
        {"2.00", "Log", false, "Log             2.00", false},
        {"-0.50", "=", false, "=              -0.50", true},
        {"-1,234.50", "=", false, "=          -1,234.50", true},   // red although the comma stops the reading
        {"1,234.50", "=", false, "=           1,234.50", false},
        {"1,234,567,890.12345", "=", false, "=1,234,567,890.12345", false},  // exactly fills
        {"-1,234,567,890.12345", "=", false, "=-1,234,567,890.12345", true},  // too long: no padding
        {"0.79", "", false, "                0.79", false},
        {"1.00", "ABCDEFGHIJKLMNOPQRSTU", false, "ABCDEFGHIJKLMNOPQRSTU1.00", false},
        {"\xC3\xA9", "=", false, "=                  \xC3\xA9", false},        // one column for a two-byte character
        {"\xF0\x9D\x9C\x8B", "=", false, "=                 \xF0\x9D\x9C\x8B", false},  // two beyond the basic plane
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.label + "\" \"" + c.number + '"');
        const TapeEntry entry = MakeTapeEntry(c.number, c.label, c.underlined);
        EXPECT_EQ(entry.label, c.label);
        EXPECT_EQ(entry.number, c.number);
        EXPECT_EQ(entry.label + entry.NumberColumn(), c.line);
        EXPECT_EQ(entry.negative, c.negative);
        EXPECT_EQ(entry.underlined, c.underlined);
    }
}

}  // namespace
}  // namespace kelvo
