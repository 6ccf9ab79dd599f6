#include "widgets/shaped_window.h"

#include "widgets/twips.h"

#include <QBitmap>
#include <QPainter>

#include <cmath>

namespace kelvo {

int DesignToDevice(double value, double scale, double twipsPerPixel, int offset) {
    return static_cast<int>(std::nearbyint(value * scale * 15 / twipsPerPixel + offset));
}

double ScreenTwipsPerPixel() { return TwipsPerDesignPixel; }

QRegion RoundRectRegion(const DesignRoundRect& rect, double scaleX, double scaleY, int offsetX, int offsetY) {
    const double tpp = ScreenTwipsPerPixel();
    const int left = DesignToDevice(rect.left, scaleX, tpp, offsetX);
    const int top = DesignToDevice(rect.top, scaleY, tpp, offsetY);
    const int right = DesignToDevice(rect.right, scaleX, tpp, offsetX);
    const int bottom = DesignToDevice(rect.bottom, scaleY, tpp, offsetY);
    const int cornerW = DesignToDevice(rect.corner, scaleX, tpp, 0);
    const int cornerH = DesignToDevice(rect.corner, scaleY, tpp, 0);
    if (right <= left || bottom <= top) return {};

    // Paint the rounded rectangle without antialiasing and take its pixels,
    // so the outline is exact to the pixel and the same on every platform.
    QBitmap bitmap(right, bottom);
    bitmap.clear();
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(left, top, right - left, bottom - top), cornerW / 2.0, cornerH / 2.0);
    painter.end();
    return QRegion(bitmap);
}

}  // namespace kelvo
