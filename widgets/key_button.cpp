// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/key_button.h"

#include "assets/key_faces.h"

#include <QKeyEvent>
#include <QPainter>

namespace kelvo {

KeyButton::KeyButton(QWidget* parent) : QAbstractButton(parent) {
    // A click never takes the keyboard focus; the window lets Tab bring it
    // to the keys it shows.
    setFocusPolicy(Qt::NoFocus);
}

void KeyButton::setFace(const QPixmap& face) {
    face_ = face;
    shown_ = QPixmap();
    update();
}

void KeyButton::paintEvent(QPaintEvent*) {
    if (face_.isNull()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize device = size() * ratio;
    // Stretched once with area averaging, which keeps the legend sharper
    // than stretching the face on every paint.
    if (shown_.size() != device) shown_ = StretchedFace(face_, device, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
    if (hasFocus() && focusRing_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), height() / 3.0, height() / 3.0);
    }
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    // With Alt held a key is the calculator's (Alt+S, Alt+Down), never a
    // character or a move between keys: it goes on to the window.
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    // With Ctrl held a letter is a command (Ctrl+C, Ctrl+V): it goes on to the window.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool character =
        !command && text.size() == 1 && text.at(0).isPrint() && text.at(0) != QLatin1Char(' ');
    if (enter || character) {
        emit characterTyped(enter ? 13 : text.at(0).unicode());
        event->accept();
        return;
    }
    // Space presses the key; the arrows move between keys.
    QAbstractButton::keyPressEvent(event);
}

// The window opens with the focus on a key and unmarked, as it always
// looked; the dotted ring shows once the user moves the focus by keyboard.
// Coming back to the window leaves the ring as it was.
void KeyButton::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason)
        focusRing_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

}  // namespace kelvo

#include "moc_key_button.cpp"
