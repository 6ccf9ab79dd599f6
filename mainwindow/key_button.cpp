#include "key_button.h"

#include <QPainter>

namespace kelvo {

KeyButton::KeyButton(QWidget* parent) : QAbstractButton(parent) {
    // Picture keys never take the keyboard focus away from the input box.
    setFocusPolicy(Qt::NoFocus);
}

void KeyButton::setFace(const QPixmap& face) {
    face_ = face;
    update();
}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), face_);
}

}  // namespace kelvo
