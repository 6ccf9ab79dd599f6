// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_menu.h"

#include "windows/tape_export.h"
#include "windows/tape_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace kelvo {
namespace {

// How long a step of the keyboard's menu waits for the focus to move.
constexpr int FocusPatienceMs = 1000;

// Runs `then` once `window` has the keyboard focus, and after the events of
// that change: Qt tells a screen reader that a window is active whenever its
// window gains or loses the focus to a popup, so what is said before that
// would be said before the window's name. A platform that never moves the
// focus there does not stop it; it runs after the patience.
void WhenFocusIsIn(QWindow* window, QObject* context, std::function<void()> then) {
    if (window == nullptr || QGuiApplication::focusWindow() == window) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto runOnce = [pending, connection] {
        QObject::disconnect(*connection);
        if (*pending) std::exchange(*pending, nullptr)();
    };
    *connection = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, context,
                                   [window, context, runOnce](QWindow* focused) {
                                       if (focused == window) QTimer::singleShot(0, context, runOnce);
                                   });
    QTimer::singleShot(FocusPatienceMs, context, runOnce);
}

}  // namespace

TapeMenu::TapeMenu(TapeForm& tape) : QObject(&tape), tape_(tape) {
    TapeView* box = &tape_.View();
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        ShowMenu(tape_.View().viewport()->mapToGlobal(position), false);
    });
    // The view has no copy of its own: Ctrl+C is the menu's Copy, so both put
    // the same plain lines on the clipboard, without the tape's empty first line.
    // The buttons pass the menu's keys on too.
    for (QWidget* control : tape_.findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
}

void TapeMenu::Copy() {
    const TapeView& box = tape_.View();
    if (!box.HasSelection()) return;
    QApplication::clipboard()->setText(TapeLines(box.SelectedText()).join('\n'));
}

void TapeMenu::SaveTapeAs() {
    QFileDialog dialog(&tape_, "Save Tape As");
    dialog.setObjectName("SaveTapeDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Text files (*.txt)", "PDF files (*.pdf)"});
    dialog.setDefaultSuffix("txt");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.pdf") ? "pdf" : "txt");
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveTapeTo(dialog.selectedFiles().first());
}

bool TapeMenu::SaveTapeTo(const QString& fileName) {
    const QString error = SaveTape(tape_.View().Log(), tape_.View().font(), fileName);
    if (error.isEmpty()) return true;
    QMessageBox box(QMessageBox::Warning, tape_.windowTitle(),
                    "The tape could not be saved to " + fileName + ":\n" + error +
                        "\nAny earlier file of that name was left as it was.",
                    QMessageBox::Ok, &tape_);
    box.setObjectName("SaveTapeErrorBox");
    box.exec();
    return false;
}

void TapeMenu::ShowMenu(const QPoint& globalPosition, bool fromKeyboard) {
    TapeView* box = &tape_.View();
    QMenu menu(box);
    menu.setObjectName("TapeMenu");
    QAction* copy = menu.addAction("Copy", this, &TapeMenu::Copy);
    copy->setEnabled(box->HasSelection());
    menu.addAction("Select All", box, &TapeView::selectAll);
    menu.addSeparator();
    menu.addAction(QString::fromUtf8("Save Tape As…"), this, &TapeMenu::SaveTapeAs);
    // Opened from the keyboard, the menu starts on its first item that can
    // be chosen, so a screen reader says it at once and Enter takes it. It is
    // chosen once the shown menu has the focus: a reader hears only a shown
    // menu's item, and the tape window's name first.
    if (fromKeyboard) {
        const QList<QAction*> items = menu.actions();
        const auto first = std::find_if(items.begin(), items.end(),
                                        [](const QAction* item) { return item->isEnabled() && !item->isSeparator(); });
        if (first != items.end())
            QTimer::singleShot(0, &menu, [&menu, item = *first] {
                WhenFocusIsIn(menu.windowHandle(), &menu, [&menu, item] { menu.setActiveAction(item); });
            });
    }
    menu.exec(globalPosition);
    // Qt gives the focus back to the tape's text without telling a screen
    // reader, which would say nothing after Escape: it is told here.
    if (fromKeyboard)
        WhenFocusIsIn(tape_.windowHandle(), this, [this] {
            TapeView* box = &tape_.View();
            if (!box->hasFocus()) return;
            QAccessibleEvent focused(box, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        });
}

// Opened before the window manager has made the tape active (Shift+F10 right
// after F3), the menu would be announced first and the tape window after it,
// and Escape would return to a window a reader never heard of.
void TapeMenu::OpenFromKeyboard() {
    tape_.View().setFocus(Qt::ShortcutFocusReason);
    if (std::exchange(menuAwaitsFocus_, true)) return;
    tape_.activateWindow();
    WhenFocusIsIn(tape_.windowHandle(), this, [this] {
        menuAwaitsFocus_ = false;
        ShowMenu(KeyboardMenuPosition(), true);
    });
}

// The keyboard opens the menu at the cursor: Shift+F10 as the Menu key does.
QPoint TapeMenu::KeyboardMenuPosition() const {
    const TapeView* box = &tape_.View();
    const QRect caret = box->CharacterRect(box->CursorPosition());
    const QPoint inside = box->viewport()->rect().contains(caret.bottomLeft()) ? caret.bottomLeft() : QPoint(0, 0);
    return box->viewport()->mapToGlobal(inside);
}

bool TapeMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == &tape_.View() && key->matches(QKeySequence::Copy)) {
            Copy();
            return true;
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            OpenFromKeyboard();
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        OpenFromKeyboard();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvo

#include "moc_tape_menu.cpp"
