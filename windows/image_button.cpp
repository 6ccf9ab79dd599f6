#include "image_button.h"

#include <QPainter>

namespace kelvo {

ImageButton::ImageButton(const QPixmap& picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
    resize(picture_.size());
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

QPixmap OkKeyFace() {
    QPixmap face(40, 30);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(179, 179, 0));
    painter.drawRoundedRect(QRectF(1, 1, 38, 28), 13, 13);
    QFont font("Arial");
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(179, 0, 0));
    painter.drawText(face.rect(), Qt::AlignCenter, "OK");
    return face;
}

}  // namespace kelvo
