// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper tape: a printable log to which the keys append one entry each.
#pragma once

#include "engine/tape_entry.h"
#include "windows/tape_view.h"

#include <QWidget>

#include <memory>

class QTextDocument;
class QPushButton;

namespace kelvo {

class TapeForm : public QWidget {
    Q_OBJECT
public:
    explicit TapeForm(QWidget* owner);

    // Appends an entry at the end of the tape: a line break, the label in
    // black, then the number column, red when the number is negative; the
    // whole entry underlined when the entry says so.
    void Append(const TapeEntry& entry);

    // What Print prints: the selected part of the tape, or all of it when
    // nothing is selected, with its fonts, underlines and colours.
    std::unique_ptr<QTextDocument> PrintedTape() const;

    // Prints on paper what PrintedTape gives.
    void PrintOnPaper();
    void ClearTape();

    // The log itself, for the tape's menu.
    TapeView& View() const { return *view_; }

signals:
    // The user closed the window; its content is gone with it.
    void closed();
    // The user put the window away with Escape; it keeps its content, as
    // when the Tape button hides it.
    void hiddenByEscape();
    // A line for a screen reader to say.
    void spoken(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* printButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    TapeView* view_ = nullptr;
};

}  // namespace kelvo
