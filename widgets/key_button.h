// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture key: a button that paints its face stretched to its size. It can
// hold the keyboard focus (Tab reaches it, Space presses it) while typed
// characters still go to the calculator.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace kelvo {

class KeyButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KeyButton(QWidget* parent);

    // The face is kept as given (a shared picture, as the swaps expect) and
    // shown scaled to the key.
    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }

signals:
    // A character typed while the key has the focus (13 for Enter), for the
    // calculator's keyboard table.
    void characterTyped(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPixmap face_;
    bool focusRing_ = false;  // the focus came by Tab or an arrow key
    QPixmap shown_;  // face_ at the key's size in device pixels
};

}  // namespace kelvo
