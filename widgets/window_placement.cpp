// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_placement.h"

#include "widgets/twips.h"

#include <QWidget>

#include <algorithm>

namespace kelvo {
namespace {

qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

// The nearest start of a span of `length` inside [low, low + room), or low when it cannot fit.
int Inside(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

}  // namespace

QPoint ReachablePosition(QPoint position, const QRect& outline, const QRect& titleLine, const QList<QRect>& screens,
                         const QRect& primary) {
    const QRect title = titleLine.translated(position);
    for (const QRect& screen : screens)
        if (2 * Area(title & screen) >= Area(title)) return position;

    const QRect placed = outline.translated(position);
    QRect target = primary;
    qint64 held = 0;
    for (const QRect& screen : screens) {
        if (Area(placed & screen) > held) {
            held = Area(placed & screen);
            target = screen;
        }
    }
    const int left = Inside(placed.left(), placed.width(), target.left(), target.width());
    const int top = Inside(placed.top(), placed.height(), target.top(), target.height());
    return position + QPoint(left - placed.left(), top - placed.top());
}

QPoint FirstOpeningPosition(const QWidget& mainWindow) {
    return {RoundTwipsToPixels(PixelsToTwips(mainWindow.x()) + 100),
            RoundTwipsToPixels(PixelsToTwips(mainWindow.y()) + 100)};
}

QPoint LaterOpeningPosition() { return {RoundTwipsToPixels(1000), RoundTwipsToPixels(1000)}; }

}  // namespace kelvo
