// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_view_accessible.h"

#include "widgets/accessible_roles.h"
#include "windows/tape_view.h"

namespace kelvo {
namespace {

// Offsets are the log's positions, so a screen reader's offsets map straight onto the view's
// cursor, selection and drawing.
class TapeViewAccessible : public ReadOnlyTextAccessible {
public:
    explicit TapeViewAccessible(TapeView* view) : ReadOnlyTextAccessible(view) {}

    QAccessible::State state() const override {
        QAccessible::State state = ReadOnlyTextAccessible::state();
        // Added to the base class's state.
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override {
        return Log().Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Log().Text().size()); }
    // Runs of one look: an entry's label, and its number column.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // Returns no attribute text, only a run's bounds: the whole line by default, narrowed to
        // the run holding offset. Example: line start 20, a label run from 0 of length 6, offset
        // 23 gives 20 to 26.
        const TapeLog& log = Log();
        const int line = log.LineOf(offset);
        *startOffset = log.Start(line);
        *endOffset = log.End(line);
        for (const QTextLayout::FormatRange& run : log.Runs(line)) {
            if (offset < *startOffset + run.start || offset >= *startOffset + run.start + run.length) continue;
            *endOffset = *startOffset + run.start + run.length;
            *startOffset += run.start;
            break;
        }
        return {};
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        // The view has at most one selection, so any other index reports 0 to 0.
        const bool selected = selectionIndex == 0 && View()->HasSelection();
        *startOffset = selected ? View()->SelectionStart() : 0;
        *endOffset = selected ? View()->SelectionEnd() : 0;
    }
    int selectionCount() const override { return View()->HasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { View()->SetSelection(startOffset, endOffset); }
    // Removing collapses the selection at the cursor.
    void removeSelection(int) override { View()->SetSelection(View()->CursorPosition(), View()->CursorPosition()); }
    void setSelection(int, int startOffset, int endOffset) override { View()->SetSelection(startOffset, endOffset); }
    int cursorPosition() const override { return View()->CursorPosition(); }
    // Placing the cursor collapses any selection there.
    void setCursorPosition(int position) override { View()->SetSelection(position, position); }
    QRect characterRect(int offset) const override {
        // The view works in viewport coordinates, the interface in the screen's.
        const QRect rect = View()->CharacterRect(offset);
        return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return View()->PositionAt(View()->viewport()->mapFromGlobal(point));
    }
    // Only the start is brought into view.
    void scrollToSubstring(int startIndex, int) override { View()->EnsureVisible(startIndex); }

    using QAccessibleWidget::text;

private:
    TapeView* View() const { return static_cast<TapeView*>(widget()); }
    const TapeLog& Log() const { return View()->Log(); }
};

QAccessibleInterface* TapeViewInterface(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TapeView*>(object)) return new TapeViewAccessible(view);
    // Other objects get no interface here, leaving them to other factories.
    return nullptr;
}

}  // namespace

void InstallTapeViewAccessible() {
    // A static local's initializer runs only on the first call, so each TapeView constructor can
    // call this while the factory is installed once.
    static const bool installed = (QAccessible::installFactory(TapeViewInterface), true);
    Q_UNUSED(installed);
}

}  // namespace kelvo
