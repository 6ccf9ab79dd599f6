// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as the rich text it prints as: built only when it is printed or
// saved as a PDF, so the tape itself needs to hold nothing but its log.
#pragma once

#include <QFont>
#include <QTextDocument>

#include <memory>

namespace kelvo {

class TapeLog;

// All of the tape in its font: an empty first line, then one line per entry
// in the log's runs.
std::unique_ptr<QTextDocument> TapeDocument(const TapeLog& log, const QFont& font);

// The part of the tape from position start to end of the log's text, with its looks.
std::unique_ptr<QTextDocument> TapeDocumentPart(const TapeLog& log, const QFont& font, int start, int end);

}  // namespace kelvo
