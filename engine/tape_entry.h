// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the paper tape as data: what it says, how it is laid out in
// its 20 columns, and how it looks. The tape window only renders it.
#pragma once

#include <string>

namespace kelvo {

struct TapeEntry {
    std::string label;        // the operation, printed first, in black
    std::string number;       // the number as the display showed it
    bool negative = false;    // the number reads as negative: it prints in red
    bool underlined = false;  // the whole entry is underlined
    int padding = 0;          // spaces before the number, so label and number fill 20 columns

    // The padding and the number: everything after the label, in the number's colour.
    std::string NumberColumn() const { return std::string(padding, ' ') + number; }
    bool operator==(const TapeEntry&) const = default;
};

// The entry for a number text under its label, underlined or not. A
// label and number longer than 20 columns together are printed as they are.
TapeEntry MakeTapeEntry(const std::string& number, const std::string& label, bool underlined);

}  // namespace kelvo
