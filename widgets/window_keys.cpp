// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace kelvo {

WindowKeys::WindowKeys(QWidget& window, std::function<void()> dismiss)
    : QObject(&window), window_(window), dismiss_(std::move(dismiss)) {
    window.installEventFilter(this);
}

// The window sees the keys its controls leave unused: a label or a button
// takes neither Escape nor Enter.
bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            ReturnToOwner();
            dismiss_();
            return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && button && button->window() == &window_) {
            button->click();
            return true;
        }
    }
    if (event->type() == QEvent::Close) ReturnToOwner();
    return false;
}

// Without this, the focus would go nowhere (or to whatever window lies
// below) once the window is put away. It is done before the window goes:
// once hidden, it no longer knows it had the focus.
void WindowKeys::ReturnToOwner() {
    QWidget* owner = window_.parentWidget();
    if (window_.isActiveWindow() && owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace kelvo
