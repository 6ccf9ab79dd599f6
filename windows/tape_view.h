// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's text box: shows, scrolls and selects a log of many thousand
// entries while holding no more than their text and each entry's look.
#pragma once

#include "engine/tape_entry.h"
#include "windows/tape_log.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QList>
#include <QTextLayout>

#include <algorithm>

namespace kelvo {

class TapeView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TapeView(QWidget* parent);

    // Adds an entry at the end, whatever is selected; with nothing selected
    // the cursor and the view follow the new entry.
    void Append(const TapeEntry& entry);
    void Clear();

    const TapeLog& Log() const { return log_; }
    QString toPlainText() const { return log_.Text(); }

    // The selection runs from an anchor to the cursor, in the log's positions.
    void SetSelection(int anchor, int cursor);
    bool HasSelection() const { return anchor_ != cursor_; }
    int SelectionStart() const { return std::min(anchor_, cursor_); }
    int SelectionEnd() const { return std::max(anchor_, cursor_); }
    QString SelectedText() const { return log_.Text().mid(SelectionStart(), SelectionEnd() - SelectionStart()); }
    int CursorPosition() const { return cursor_; }

    // Where the character at position is drawn, and the position nearest a
    // point, both in the viewport's coordinates.
    QRect CharacterRect(int position) const;
    int PositionAt(const QPoint& point) const;
    // Scrolls, if need be, until position is in view.
    void EnsureVisible(int position);

public slots:
    void selectAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void LayOut(QTextLayout& layout, int line) const;
    // Top of the first line in view: the first line of the tape sits below
    // the text margin, a line scrolled to the top sits at the very top.
    qreal FirstLineTop() const;
    int LinesInView() const;
    void UpdateScrollBars();
    // Moves the cursor, taking the anchor along unless the selection grows.
    void MoveCursor(int position, bool select);
    bool MoveByKey(QKeyEvent* event);
    void SelectionChanged();
    void OfferSelection() const;
    void RestartCaret();

    TapeLog log_;
    int anchor_ = 0;
    int cursor_ = 0;
    qreal lineHeight_ = 0;
    qreal widestLine_ = 0;
    bool dragging_ = false;
    bool caretShown_ = false;
    QBasicTimer caretBlink_;
};

}  // namespace kelvo
