// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/left_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace kelvo {

bool LeftClick::Completes(QObject* watched, const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton ? watched : nullptr;
        return false;
    case QEvent::MouseButtonDblClick:
        pressed_ = nullptr;
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressed_ != watched) return false;
        pressed_ = nullptr;
        // The release comes to the pressed control wherever the pointer is now.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && widget->rect().contains(mouse->position().toPoint());
    }
    default:
        return false;
    }
}

}  // namespace kelvo
