// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shaped_window.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <algorithm>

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

QRegion RoundRectRegion(const DesignRoundRect& rect) {
    const auto [left, top, right, bottom, corner] = rect;
    if (right <= left || bottom <= top) return {};

    // Painted without antialiasing and read back, so the outline is exact to
    // the pixel and the same on every platform. Only the rows the corners
    // reach are painted; between them every row spans the whole width.
    const QRect box(left, top, right - left, bottom - top);
    const int band = std::max(0, std::min(corner, (bottom - top) / 2));
    QList<QRect> rects;
    AddPaintedRows(rects, box, corner / 2.0, corner / 2.0, top, top + band);
    AddRows(rects, std::max(top + band, 0), bottom - band, std::max(left, 0), right);
    AddPaintedRows(rects, box, corner / 2.0, corner / 2.0, bottom - band, bottom);
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace kelvo
