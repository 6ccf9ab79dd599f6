// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape_entry.h"

#include "engine/number_text.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr int TapeColumns = 20;

// Columns as the tape's text counts them: UTF-16 units, so a character
// outside the basic plane takes two, whatever the bytes of its UTF-8 form.
int Columns(const std::string& text) {
    int columns = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++columns;
        if (byte >= 0xF0) ++columns;
    }
    return columns;
}

}  // namespace

TapeEntry MakeTapeEntry(const std::string& number, const std::string& label, bool underlined) {
    const int padding = std::max(0, TapeColumns - Columns(label) - Columns(number));
    return {label, number, LeadingValue(number) < 0, underlined, padding};
}

}  // namespace kelvo
