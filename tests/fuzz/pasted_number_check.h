// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pasted text must give, worked out apart from the engine's scanner:
// a regular expression for the grammar and strtod for the value.
#pragma once

#include <string_view>

namespace kelvo::fuzz {

struct PasteExpectation {
    enum Kind {
        Refused,
        Accepted,      // with exactly this value
        AcceptedTiny,  // below the smallest normal double: some value that small
        Either         // past the largest double by strtod, yet perhaps within the
                       // largest 15-digit text, which the calculator takes
    } kind;
    double value = 0;
};

PasteExpectation ExpectedPaste(std::string_view text);

}  // namespace kelvo::fuzz
