// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/image_button.h"

#include <QPainter>

namespace kelvo {

ImageButton::ImageButton(const QPixmap& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
    resize(picture_.deviceIndependentSize().toSize());
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    // A keyboard user sees where Enter and Space will act.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

}  // namespace kelvo

#include "moc_image_button.cpp"
