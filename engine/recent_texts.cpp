// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small round-robin memory keyed by the value's bits (so 0 and -0 stay apart).
#include "engine/recent_texts.h"

#include "engine/number_text.h"

#include <bit>

namespace kelvo {

std::string RecentTexts::Of(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (const Entry& entry : entries_)
        if (entry.used && entry.bits == bits) return entry.text;
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    entry = {bits, true, GeneralText(value)};
    return entry.text;
}

}  // namespace kelvo
