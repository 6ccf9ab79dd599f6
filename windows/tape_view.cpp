// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_view.h"

#include "windows/tape_view_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kelvo {
namespace {

// Room around the text, as a text document leaves it.
constexpr qreal Margin = 4;

// Lines are laid out unwrapped, however narrow the window.
constexpr qreal UnlimitedWidth = 1e6;

// Lays out an empty string in the font with leading included, as LayOut does for every row, so the
// spacing between drawn lines matches what each layout occupies; all lines share this one height.
qreal LineHeightOf(const QFont& font) {
    QTextLayout layout(QString(), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return line.height();
}

}  // namespace

// The factory is installed before any screen reader can ask for this view's interface. The
// vertical scroll bar counts whole lines, not pixels, hence a single step of 1. The line height is
// taken from the font here and again on each font change.
TapeView::TapeView(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallTapeViewAccessible();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    lineHeight_ = LineHeightOf(font());
}

void TapeView::Append(const TapeEntry& entry) {
    // Captured before appending: the inserted text runs from here, a '\n' and the new line. E.g.
    // text "\nA 5" of length 4 gives an insert event at 4 of "\nB 7".
    const int start = static_cast<int>(log_.Text().size());
    const QString label = QString::fromStdString(entry.label);
    const QString number = QString::fromStdString(entry.NumberColumn());
    log_.Append(label, number, entry.negative, entry.underlined);
    // Only grows here, measured with plain font metrics; Clear and a font change reset it.
    widestLine_ = std::max(widestLine_, QFontMetricsF(font()).horizontalAdvance(label + number));
    UpdateScrollBars();
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent inserted(this, start, log_.Text().mid(start));
        QAccessible::updateAccessibility(&inserted);
    }
    // A selection is kept in place, so only a repaint is needed; otherwise the cursor jumps to the
    // text's end and EnsureVisible scrolls to the new entry.
    if (HasSelection()) {
        viewport()->update();
        return;
    }
    MoveCursor(static_cast<int>(log_.Text().size()), false);
}

void TapeView::Clear() {
    // The removal is reported before the log is cleared, while its text can still be sent; an
    // empty log reports nothing.
    if (QAccessible::isActive() && !log_.Text().isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, log_.Text());
        QAccessible::updateAccessibility(&removed);
    }
    log_.Clear();
    widestLine_ = 0;
    anchor_ = cursor_ = 0;
    UpdateScrollBars();
    SelectionChanged();
}

void TapeView::SetSelection(int anchor, int cursor) {
    // Only the anchor is clamped here; MoveCursor clamps the cursor and, with select true, keeps
    // this anchor.
    const int end = static_cast<int>(log_.Text().size());
    anchor_ = std::clamp(anchor, 0, end);
    MoveCursor(cursor, true);
}

void TapeView::selectAll() {
    SetSelection(0, static_cast<int>(log_.Text().size()));
    OfferSelection();
}

// As everywhere on X11, selected text can be pasted elsewhere with the
// middle button.
void TapeView::OfferSelection() const {
    // Also called after each mouse release and each keyboard selection.
    if (HasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
}

// One unwrapped layout per tape line, its formats from the log's runs. It is placed at x = Margin,
// y = 0; callers supply the vertical offset when drawing.
void TapeView::LayOut(QTextLayout& layout, int line) const {
    layout.setText(log_.LineText(line));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(log_.Runs(line));
    layout.beginLayout();
    QTextLine row = layout.createLine();
    row.setLeadingIncluded(true);
    row.setLineWidth(UnlimitedWidth);
    row.setPosition(QPointF(Margin, 0));
    layout.endLayout();
}

// The scroll value is a line index, so only at value 0 is the margin above the first line in view.
qreal TapeView::FirstLineTop() const { return verticalScrollBar()->value() == 0 ? Margin : 0; }

// Counted from the bottom, where the last line keeps the margin below it, so
// a tape scrolled to its end shows its latest entry whole.
int TapeView::LinesInView() const {
    // Example: a viewport 100 high, lineHeight_ 16, Margin 4: room 95, last 20, so 1 + 75 / 16 = 5
    // lines. It is 0 when not even one line and the margin fit.
    const int room = viewport()->height() - static_cast<int>(Margin) - 1;
    const int line = static_cast<int>(lineHeight_);
    const int last = static_cast<int>(lineHeight_ + Margin);
    if (line <= 0 || last > room) return 0;
    return 1 + (room - last) / line;
}

void TapeView::UpdateScrollBars() {
    const int shown = LinesInView();
    // Ranged in lines so the largest value puts the last line at the bottom: 50 lines with 5 shown
    // give 0 to 45.
    verticalScrollBar()->setRange(0, std::max(0, log_.Count() - shown));
    verticalScrollBar()->setPageStep(shown);
    const int width = viewport()->width();
    // Ranged in pixels: the widest line with a margin on each side, less the viewport's width.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(widestLine_ + 2 * Margin) - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(std::max(1, QFontMetrics(font()).averageCharWidth()));
}

QRect TapeView::CharacterRect(int position) const {
    const int line = log_.LineOf(position);
    QTextLayout layout;
    LayOut(layout, line);
    const QTextLine row = layout.lineAt(0);
    const int column = position - log_.Start(line);
    // Layouts sit in content coordinates, so the horizontal scroll is taken off. The width from
    // the next cursor position is at least 1, so the end of a line still gets a rectangle.
    const qreal x = row.cursorToX(column) - horizontalScrollBar()->value();
    const qreal next = row.cursorToX(column + 1) - horizontalScrollBar()->value();
    // Lines above the view get a negative y, below it one past the viewport.
    const qreal y = FirstLineTop() + (line - verticalScrollBar()->value()) * lineHeight_;
    return QRectF(x, y, std::max<qreal>(1, next - x), lineHeight_).toAlignedRect();
}

int TapeView::PositionAt(const QPoint& point) const {
    const qreal fromTop = point.y() - FirstLineTop();
    // floor, not truncation: a point 3 pixels above the first line gives -1 and so the line above,
    // clamped to the tape's lines.
    const int below = lineHeight_ > 0 ? static_cast<int>(std::floor(fromTop / lineHeight_)) : 0;
    const int line = std::clamp(verticalScrollBar()->value() + below, 0, log_.Count() - 1);
    QTextLayout layout;
    LayOut(layout, line);
    return log_.Start(line) + layout.lineAt(0).xToCursor(point.x() + horizontalScrollBar()->value());
}

void TapeView::EnsureVisible(int position) {
    const int line = log_.LineOf(position);
    const int top = verticalScrollBar()->value();
    const int shown = std::max(1, LinesInView());
    if (line < top) verticalScrollBar()->setValue(line);
    else if (line >= top + shown) verticalScrollBar()->setValue(line - shown + 1);

    // Measured after the vertical scroll, and the character is kept a margin's width inside either
    // edge.
    const QRect character = CharacterRect(position);
    const int left = horizontalScrollBar()->value();
    if (character.left() < 0) horizontalScrollBar()->setValue(left + character.left() - static_cast<int>(Margin));
    else if (character.left() >= viewport()->width())
        horizontalScrollBar()->setValue(left + character.left() - viewport()->width() + static_cast<int>(Margin));
}

void TapeView::MoveCursor(int position, bool select) {
    // Scrolling comes before the caret restart and the notifications, so the repaint and the
    // reported position match the new view.
    cursor_ = std::clamp(position, 0, static_cast<int>(log_.Text().size()));
    if (!select) anchor_ = cursor_;
    EnsureVisible(cursor_);
    RestartCaret();
    SelectionChanged();
}

void TapeView::SelectionChanged() {
    viewport()->update();
    // The viewport is repainted whatever happens; cursor and selection events go out only when
    // accessibility is active, with start equal to end when nothing is selected.
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(this, cursor_);
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(this, SelectionStart(), SelectionEnd());
    QAccessible::updateAccessibility(&selected);
}

// Only lines in view are laid out, each as it is drawn, so drawing costs the
// same whatever the tape's length.
void TapeView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRectF area = event->rect();
    // An unfocused tape draws its selection in the palette's inactive highlight.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));

    QPointF offset(-horizontalScrollBar()->value(), FirstLineTop());
    for (int line = verticalScrollBar()->value(); line < log_.Count(); ++line) {
        // Lines above the area to repaint are not laid out but still advance the offset.
        if (offset.y() + lineHeight_ >= area.top()) {
            QTextLayout layout;
            LayOut(layout, line);
            const int start = log_.Start(line);
            // Both relative to this line and possibly outside it. Example: line start 10, End 15,
            // selection 12 to 30 gives a range from 2 of length 18; a selection wholly before or
            // after the line draws none.
            const int from = SelectionStart() - start;
            const int to = SelectionEnd() - start;
            QList<QTextLayout::FormatRange> selection;
            if (from <= log_.End(line) - start && to > 0 && to > from) {
                QTextLayout::FormatRange range;
                range.start = from;
                range.length = to - from;
                range.format = selected;
                selection.append(range);
            }
            layout.draw(&painter, offset, selection, area);
            // The caret is drawn only on the cursor's line, one pixel wide.
            if (caretShown_ && log_.LineOf(cursor_) == line) layout.drawCursor(&painter, offset, cursor_ - start, 1);
        }
        offset.ry() += lineHeight_;
        // Stops at the first line below the viewport, so a repaint costs only the lines on screen.
        if (offset.y() > viewport()->height()) break;
    }
}

void TapeView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The lines in view and the viewport's width set both ranges.
    UpdateScrollBars();
}

void TapeView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    lineHeight_ = LineHeightOf(font());
    const QFontMetricsF metrics(font());
    widestLine_ = 0;
    for (int line = 1; line < log_.Count(); ++line)
        widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(log_.LineText(line)));
    UpdateScrollBars();
    viewport()->update();
}

void TapeView::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class; with Shift held the press extends the selection from the
    // current anchor.
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    dragging_ = true;
    MoveCursor(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TapeView::mouseMoveEvent(QMouseEvent* event) {
    // Extends only while a drag begun by a left press or double-click still has the button held.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(event);
    MoveCursor(PositionAt(event->position().toPoint()), true);
}

void TapeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    dragging_ = false;
    // The finished selection is offered to X11's middle-button paste.
    OfferSelection();
}

// A double-click selects the word under the pointer: a label or a number.
void TapeView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // Grows both ways from the pointer until whitespace or the line's bounds: clicking inside "12"
    // of "Total 12" selects just "12". The drag that follows extends from the word's start.
    const int position = PositionAt(event->position().toPoint());
    const int line = log_.LineOf(position);
    const QString& text = log_.Text();
    int from = position;
    int to = position;
    while (from > log_.Start(line) && !text.at(from - 1).isSpace()) --from;
    while (to < log_.End(line) && !text.at(to).isSpace()) ++to;
    anchor_ = from;
    MoveCursor(to, true);
    dragging_ = true;
}

bool TapeView::MoveByKey(QKeyEvent* event) {
    const int line = log_.LineOf(cursor_);
    const int column = cursor_ - log_.Start(line);
    const auto onLine = [&](int target) {
        target = std::clamp(target, 0, log_.Count() - 1);
        return log_.Start(target) + std::min(column, log_.End(target) - log_.Start(target));
    };
    const int end = static_cast<int>(log_.Text().size());
    const int page = std::max(1, LinesInView());
    // Every target is worked out for each key press; MoveCursor clamps those past either end of
    // the text.
    const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        int target;
    } moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, cursor_ + 1},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, cursor_ - 1},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, onLine(line + 1)},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, onLine(line - 1)},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, onLine(line + page)},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, onLine(line - page)},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, log_.Start(line)},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, log_.End(line)},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, 0},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, end},
    };
    for (const auto& move : moves) {
        // The selecting form extends from the anchor and offers the selection to X11; the moving
        // form collapses it.
        const bool select = event->matches(move.select);
        if (!select && !event->matches(move.move)) continue;
        MoveCursor(move.target, select);
        if (select) OfferSelection();
        return true;
    }
    // No moving or selecting key: keyPressEvent ignores the event so the window gets it.
    return false;
}

// The tape takes no typing: the keys that move or select are its own, the
// rest go on to the window.
void TapeView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+A selects everything; keys that are not moves are ignored and go on to the parent.
    if (event->matches(QKeySequence::SelectAll)) return selectAll();
    if (!MoveByKey(event)) event->ignore();
}

void TapeView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartCaret();
}

void TapeView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Blinking stops and the caret is hidden; the repaint also turns the highlight inactive.
    caretBlink_.stop();
    caretShown_ = false;
    viewport()->update();
}

void TapeView::RestartCaret() {
    if (!hasFocus()) return;
    // Shown at once, so the caret is visible right after each move. The flash time is a whole
    // on-off cycle, so it toggles every half of it; a flash time of 0 leaves the caret shown
    // without blinking.
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) caretBlink_.start(flash / 2, this);
    viewport()->update();
}

void TapeView::timerEvent(QTimerEvent* event) {
    // Other timers go to the base class; each toggle repaints only the caret's rectangle, widened
    // 2 pixels on each side.
    if (event->timerId() != caretBlink_.timerId()) return QAbstractScrollArea::timerEvent(event);
    caretShown_ = !caretShown_;
    viewport()->update(CharacterRect(cursor_).adjusted(-2, 0, 2, 0));
}

}  // namespace kelvo

#include "moc_tape_view.cpp"
