// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/box_paste.h"

#include "engine/pasted_number.h"
#include "desktop/pasted_text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace kelvo {
namespace {

// Which text a key pastes: Ctrl+Shift+Insert is the X desktop's paste of the
// selection, as line editors there have it.
std::optional<QClipboard::Mode> PasteKeyMode(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return QClipboard::Selection;
    if (key.matches(QKeySequence::Paste) || key.key() == Qt::Key_Paste) return QClipboard::Clipboard;
    return std::nullopt;
}

// The text as a keyboard could have typed it: one line break at its end,
// as a copied line carries, is left off; any other control character
// (a line break inside, a tab) cannot be typed into a box at all.
std::optional<QString> TypeableText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return std::nullopt;
    return text;
}

bool MayTakeDrop(BoxPaste rule, const QMimeData* data) { return rule != BoxPaste::Refused && data->hasText(); }

}  // namespace

BoxPasteFilter::BoxPasteFilter(std::function<bool(const std::string&)> pasteIntoX, QObject* parent)
    : QObject(parent), pasteIntoX_(std::move(pasteIntoX)) {}

void BoxPasteFilter::Watch(QLineEdit* box, BoxPaste rule) {
    rules_.insert(box, rule);
    box->installEventFilter(this);
}

bool BoxPasteFilter::Take(QLineEdit& box, BoxPaste rule, const std::optional<std::string>& text) {
    switch (rule) {
    case BoxPaste::IntoX:
        // The number paste beeps on an empty text as on any that is no number.
        return pasteIntoX_(text.value_or(std::string()));
    case BoxPaste::AsTyped:
        if (const std::optional<QString> typed = text ? TypeableText(*text) : std::nullopt; typed && !typed->isEmpty()) {
            // Inserted as the keyboard inserts, so the box's change runs
            // exactly as after typing.
            box.insert(*typed);
            return true;
        }
        break;
    case BoxPaste::Refused: break;
    }
    QApplication::beep();
    return false;
}

void BoxPasteFilter::PasteFrom(QLineEdit& box, BoxPaste rule, QClipboard::Mode mode) {
    // A box that refuses pasted text does not even ask for it.
    Take(box, rule, rule == BoxPaste::Refused ? std::nullopt : ReadPastedText(mode));
}

// The line editor's own menu asks the clipboard for its text just to grey
// out Paste, which a silent owner turns into a frozen window. This one
// never asks before Paste is chosen.
void BoxPasteFilter::ShowMenu(QLineEdit& box, BoxPaste rule, const QPoint& globalPos) {
    auto* menu = new QMenu(&box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QLineEdit> target(&box);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto act) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [target, act] {
            if (target) act(*target);
        });
    };
    const bool selected = box.hasSelectedText();
    add(QStringLiteral("&Undo"), QKeySequence::Undo, box.isUndoAvailable(), [](QLineEdit& b) { b.undo(); });
    add(QStringLiteral("&Redo"), QKeySequence::Redo, box.isRedoAvailable(), [](QLineEdit& b) { b.redo(); });
    menu->addSeparator();
    add(QStringLiteral("Cu&t"), QKeySequence::Cut, selected, [](QLineEdit& b) { b.cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, selected, [](QLineEdit& b) { b.copy(); });
    add(QStringLiteral("&Paste"), QKeySequence::Paste, rule != BoxPaste::Refused,
        [this, rule](QLineEdit& b) { PasteFrom(b, rule, QClipboard::Clipboard); });
    add(QStringLiteral("Delete"), QKeySequence::UnknownKey, selected, [](QLineEdit& b) { b.del(); });
    menu->addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll,
        !box.text().isEmpty() && box.selectedText() != box.text(), [](QLineEdit& b) { b.selectAll(); });
    menu->popup(globalPos);
}

bool BoxPasteFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto found = rules_.constFind(watched);
    if (found == rules_.constEnd()) return false;
    auto& box = static_cast<QLineEdit&>(*watched);
    const BoxPaste rule = *found;

    switch (event->type()) {
    case QEvent::KeyPress:
        if (const auto mode = PasteKeyMode(static_cast<QKeyEvent&>(*event))) {
            PasteFrom(box, rule, *mode);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        // The middle button's press has already put the cursor where the
        // pointer is, and a selection the box had is gone.
        const auto& release = static_cast<QMouseEvent&>(*event);
        if (release.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        if (box.rect().contains(release.position().toPoint())) PasteFrom(box, rule, QClipboard::Selection);
        return true;
    }
    case QEvent::ContextMenu:
        ShowMenu(box, rule, static_cast<QContextMenuEvent&>(*event).globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        if (MayTakeDrop(rule, drag.mimeData())) {
            drag.setDropAction(Qt::CopyAction);
            drag.accept();
        } else {
            drag.ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (!MayTakeDrop(rule, drop.mimeData())) {
            drop.ignore();
            return true;
        }
        std::string text = drop.mimeData()->text().toStdString();
        if (rule == BoxPaste::AsTyped) {
            box.deselect();
            box.setCursorPosition(box.cursorPositionAt(drop.position().toPoint()));
        }
        if (Take(box, rule, text.size() > PastedTextLimit ? std::nullopt : std::optional(std::move(text)))) {
            // Copied, never moved: the text stays where it was dragged from.
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
        } else {
            drop.ignore();
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace kelvo
