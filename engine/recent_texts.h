// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GeneralText of the last few values shown, so that refreshing a stack whose
// values only moved between levels costs no formatting.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kelvo {

class RecentTexts {
public:
    // GeneralText(value), from memory when the value was among the last ones asked.
    std::string Of(double value);

private:
    struct Entry {
        std::uint64_t bits = 0;
        bool used = false;
        std::string text;
    };
    // The stack's four levels and Last X, with room for the values that just left.
    std::array<Entry, 8> entries_{};
    std::size_t next_ = 0;
};

}  // namespace kelvo
