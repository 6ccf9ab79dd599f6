// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The background drag of the borderless windows: one event filter that moves
// a window with the pointer from a press on its bare background.
#pragma once

#include <QObject>
#include <QPoint>
#include <QVector>

class QMouseEvent;
class QWidget;

namespace kelvo {

// Moves the window through the window manager where one runs and offers a
// system move, else by hand. A press that a control let through (a label, a frame) stays
// where it is, unless the window names that control as a handle too.
class BackgroundDrag : public QObject {
public:
    explicit BackgroundDrag(QWidget& window);

    // A press on this child drags the window as the background does.
    void addHandle(const QWidget* child) { handles_.append(child); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QMouseEvent* event);

    QWidget& window_;
    QVector<const QWidget*> handles_;
    bool manual_ = false;
    QPoint grabOffset_;
};

}  // namespace kelvo
