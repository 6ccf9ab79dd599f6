// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shaped_window.h"

#include "widgets/twips.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

// Appends rows [from, to), each covering [left, right), to the rectangles:
// the last one grows when it ends just above with the same run, so the
// region comes out in its one canonical form.
void AddRows(QList<QRect>& rects, int from, int to, int left, int right) {
    if (from >= to || left >= right) return;
    if (!rects.isEmpty()) {
        QRect& last = rects.last();
        if (last.bottom() == from - 1 && last.left() == left && last.right() == right - 1) {
            last.setBottom(to - 1);
            return;
        }
    }
    rects.append(QRect(left, from, right - left, to - from));
}

// The runs of rows [from, to) of the shape painted with the painter's
// settings: a rounded rectangle is convex, so each row is one run.
void AddPaintedRows(QList<QRect>& rects, const QRect& box, double radiusX, double radiusY, int from, int to) {
    from = std::max(from, 0);
    if (from >= to) return;
    // A 32-bit image: a 1-bit one is filled through a thread pool, row by row.
    QImage rows(box.right() + 1, to - from, QImage::Format_RGB32);
    const QRgb outside = qRgb(0, 0, 0);
    rows.fill(outside);
    QPainter painter(&rows);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.translate(0, -from);
    painter.drawRoundedRect(box, radiusX, radiusY);
    painter.end();
    for (int y = 0; y < rows.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
        int left = std::max(box.left(), 0);
        int right = box.right() + 1;
        while (left < right && line[left] == outside) ++left;
        while (right > left && line[right - 1] == outside) --right;
        AddRows(rects, from + y, from + y + 1, left, right);
    }
}

}  // namespace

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

    // Painted without antialiasing and read back, so the outline is exact to
    // the pixel and the same on every platform. Only the rows the corners
    // reach are painted; between them every row spans the whole width.
    const QRect box(left, top, right - left, bottom - top);
    const int band = std::max(0, std::min(cornerH, (bottom - top) / 2));
    QList<QRect> rects;
    AddPaintedRows(rects, box, cornerW / 2.0, cornerH / 2.0, top, top + band);
    AddRows(rects, std::max(top + band, 0), bottom - band, std::max(left, 0), right);
    AddPaintedRows(rects, box, cornerW / 2.0, cornerH / 2.0, bottom - band, bottom);
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace kelvo
