// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_picture.h"

#include "widgets/design.h"


#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelvo {
namespace {

void DrawGround(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0.0, QColor(24, 20, 64));
    sky.setColorAt(0.55, QColor(112, 48, 88));
    sky.setColorAt(1.0, QColor(40, 16, 24));
    p.fillRect(0, 0, 640, 480, sky);
    QRadialGradient glow(QPointF(465, 255), 300);
    glow.setColorAt(0.0, QColor(255, 192, 128, 150));
    glow.setColorAt(1.0, QColor(255, 192, 128, 0));
    p.fillRect(0, 0, 640, 480, glow);
    // Faint rows of figures, like a tape seen through a window.
    QFont font(MonoFace);
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 128, 40));
    const char* rows[] = {">     12.00", "+      3.00", "=     15.00", "Log   1.18", "X      2.50", "=     37.50"};
    for (int i = 0; i < 6; ++i) p.drawText(30, 230 + 34 * i, rows[i]);
}

void DrawCalculator(QPainter& p) {
    p.save();
    p.translate(465, 255);
    p.rotate(-8);
    p.scale(0.9, 0.9);
    QLinearGradient body(-120, -170, 120, 170);
    body.setColorAt(0, QColor(150, 150, 150));
    body.setColorAt(1, QColor(70, 70, 78));
    p.setPen(QPen(QColor(30, 30, 36), 3));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-120, -170, 240, 340), 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 60));
    p.drawRoundedRect(QRectF(-98, -146, 196, 56), 8, 8);
    QFont font(SansFace);
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 40, 20));
    p.drawText(QRectF(-92, -146, 180, 56), Qt::AlignRight | Qt::AlignVCenter, "15.00");
    // Digit keys in blue, the operator column in the olive of the power keys.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            p.setBrush(col == 3 ? QColor(179, 179, 0) : QColor(0, 0, 160));
            p.drawRoundedRect(QRectF(-98 + col * 50, -72 + row * 46, 42, 32), 15, 15);
        }
    }
    p.restore();
}

void DrawTitle(QPainter& p) {
    QFont font(SerifFace);
    font.setPixelSize(46);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    QPainterPath path;
    path.addText(24, 70, font, ApplicationName);
    p.setPen(QPen(QColor(60, 20, 20), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient fill(0, 40, 0, 90);
    fill.setColorAt(0, QColor(255, 240, 200));
    fill.setColorAt(1, QColor(255, 160, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

}  // namespace

QImage DrawAboutPicture(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 640.0, size.height() / 480.0);
    DrawGround(painter);
    DrawCalculator(painter);
    DrawTitle(painter);
    return picture;
}

}  // namespace kelvo
