// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_document.h"

#include "windows/tape_view.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace kelvo {

std::unique_ptr<QTextDocument> TapeDocument(const TapeView& tape) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(tape.font());
    QTextCursor cursor(document.get());
    const TapeLog& log = tape.Log();
    for (int line = 1; line < log.Count(); ++line) {
        QTextCharFormat format;
        format.setForeground(QColor(0, 0, 0));
        format.setFontUnderline(log.LookOf(line).Underlined);
        cursor.insertBlock(cursor.blockFormat(), format);
        for (const QTextLayout::FormatRange& run : tape.Formats(line))
            cursor.insertText(log.LineText(line).mid(run.start, run.length), run.format);
    }
    return document;
}

std::unique_ptr<QTextDocument> SelectedTapeDocument(const TapeView& tape) {
    const std::unique_ptr<QTextDocument> whole = TapeDocument(tape);
    QTextCursor selection(whole.get());
    selection.setPosition(tape.SelectionStart());
    selection.setPosition(tape.SelectionEnd(), QTextCursor::KeepAnchor);
    auto part = std::make_unique<QTextDocument>();
    part->setDefaultFont(tape.font());
    QTextCursor(part.get()).insertFragment(selection.selection());
    return part;
}

}  // namespace kelvo
