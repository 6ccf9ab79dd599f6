// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an X selection's text over a connection of its own, bounded in time
// and in length, so that no other program's clipboard can hold the window.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace kelvo {

// The text (UTF-8) that the owner of the selection ("CLIPBOARD", "PRIMARY")
// on the display in $DISPLAY gives. No value when there is no owner, when it
// offers no text, when it has not handed the whole text over within `answerTime`,
// or when the text is longer than `byteLimit`: then no more than the limit
// and a little is read, whatever the owner holds.
std::optional<std::string> ReadXSelectionText(const char* selection, std::size_t byteLimit,
                                              std::chrono::milliseconds answerTime);

}  // namespace kelvo
