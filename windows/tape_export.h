// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape taken out of its window: its plain text for the clipboard and a
// text file, and a PDF with the printed tape's colours and underlines.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kelvo {

class TapeLog;

// The lines of the tape's text that hold an entry (or part of one, from a
// selection): the empty line every tape starts with is not one.
QStringList TapeLines(const QString& shownText);

// Writes the whole tape to a file: a PDF in the tape's font for a name ending
// in ".pdf" (in any case), plain text otherwise. The file is replaced atomically; the result is
// empty on success, else why it failed, and the old file is then untouched.
QString SaveTape(const TapeLog& log, const QFont& font, const QString& fileName);

}  // namespace kelvo
