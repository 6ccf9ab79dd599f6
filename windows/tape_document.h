// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as the rich text it prints as: built only when it is printed or
// saved as a PDF, so the tape itself needs to hold nothing but its log.
#pragma once

#include <QTextDocument>

#include <memory>

namespace kelvo {

class TapeView;

// All of the tape: an empty first line, then one line per entry, the label in
// black and the number column red when negative, all underlined if the entry is.
std::unique_ptr<QTextDocument> TapeDocument(const TapeView& tape);

// The selected part of the tape, with its looks.
std::unique_ptr<QTextDocument> SelectedTapeDocument(const TapeView& tape);

}  // namespace kelvo
