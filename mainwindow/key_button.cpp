#include "key_button.h"

#include <QPainter>

namespace kelvo {

KeyButton::KeyButton(QWidget* parent) : QAbstractButton(parent) {
    // Picture keys never take the keyboard focus away from the input box.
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
    if (shown_.size() != device) {
        // Scaling once with area averaging keeps the legend sharper than
        // stretching the face on every paint.
        shown_ = QPixmap::fromImage(face_.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        shown_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

}  // namespace kelvo
