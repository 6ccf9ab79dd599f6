// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text a paste brings from the clipboard or the primary selection, read
// so that no other program can hold the window or fill its memory.
#pragma once

#include <QClipboard>

#include <optional>
#include <string>

namespace kelvo {

// The text (UTF-8) of the clipboard or the selection. No value when there is
// none, when its owner does not hand it over within half a second, or when it
// is longer than any number a paste takes (PastedTextLimit). An owner that
// let the half second pass is not asked again until the clipboard or the
// selection changes hands: no value at once.
std::optional<std::string> ReadPastedText(QClipboard::Mode mode);

}  // namespace kelvo
