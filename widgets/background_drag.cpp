// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/background_drag.h"

#include "widgets/window_manager.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kelvo {

BackgroundDrag::BackgroundDrag(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool BackgroundDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    // Only mouse events are QMouseEvents: the cast waits for the type check.
    switch (event->type()) {
    // The second press of a double click starts a drag as well.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QWidget* under = window_.childAt(mouse->position().toPoint());
        if (!under || handles_.contains(under)) press(mouse);
        return true;
    }
    case QEvent::MouseMove:
        if (manual_) window_.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grabOffset_);
        return true;
    case QEvent::MouseButtonRelease:
        manual_ = false;
        return true;
    default:
        return false;
    }
}

void BackgroundDrag::press(QMouseEvent* event) {
    QWindow* handle = window_.windowHandle();
    // Qt takes a system move as started whenever the root window says a
    // manager supports it, which stays said after the manager is killed:
    // only a manager that still runs is asked.
    if (handle && WindowManagerRunning() && handle->startSystemMove()) return;
    manual_ = true;
    grabOffset_ = event->globalPosition().toPoint() - window_.frameGeometry().topLeft();
}

}  // namespace kelvo
