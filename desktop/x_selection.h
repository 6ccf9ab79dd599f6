// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an X selection's text over a connection of its own, bounded in time
// and in length, so that no other program's clipboard can hold the window.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvo {

struct XSelectionRead {
    std::optional<std::string> text;
    // The window that owned the selection when it was read; 0 for none.
    std::uint32_t owner = 0;
    // The owner did not hand the whole text over within the answer time.
    bool ownerSilent = false;
};

// The text (UTF-8) that the owner of the selection ("CLIPBOARD", "PRIMARY")
// on the display in $DISPLAY gives. No text when there is no owner, when it
// offers no text, when it has not handed the whole text over within `answerTime`,
// or when the text is longer than `byteLimit`: then no more than the limit
// and a little is read, whatever the owner holds. An owner that is still
// `silentOwner` is not asked at all: the read comes back at once, silent.
// An owner that has begun sending a text in pieces is let finish on a thread
// of its own; there is never more than one such thread, and an owner that
// would need a second is left mid-text instead.
XSelectionRead ReadXSelectionText(const char* selection, std::size_t byteLimit, std::chrono::milliseconds answerTime,
                                  std::uint32_t silentOwner = 0);

}  // namespace kelvo
