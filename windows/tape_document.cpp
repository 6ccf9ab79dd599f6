// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_document.h"

#include "windows/tape_log.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace kelvo {

std::unique_ptr<QTextDocument> TapeDocument(const TapeLog& log, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    for (int line = 1; line < log.Count(); ++line) {
        QTextCharFormat format;
        format.setForeground(QColor(0, 0, 0));
        // Only the block's own character format is underlined here; each run below carries its own
        // underline and colour.
        format.setFontUnderline(log.LookOf(line).underlined);
        cursor.insertBlock(cursor.blockFormat(), format);
        for (const QTextLayout::FormatRange& run : log.Runs(line))
            cursor.insertText(log.LineText(line).mid(run.start, run.length), run.format);
    }
    return document;
}

// A block break takes one position in a QTextDocument, just as the log's '\n' does, so log
// positions map directly onto the whole document. In "\nAB\nCD", position 1 is "A" in both.
std::unique_ptr<QTextDocument> TapeDocumentPart(const TapeLog& log, const QFont& font, int start, int end) {
    const std::unique_ptr<QTextDocument> whole = TapeDocument(log, font);
    QTextCursor selection(whole.get());
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    auto part = std::make_unique<QTextDocument>();
    part->setDefaultFont(font);
    QTextCursor(part.get()).insertFragment(selection.selection());
    return part;
}

}  // namespace kelvo
