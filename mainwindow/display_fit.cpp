// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/display_fit.h"

#include "engine/number_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <optional>

namespace kelvo {
namespace {

bool Fits(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// The largest face from `font` down to the smallest in which the text fits.
std::optional<QFont> LargestFitting(const QString& text, const QFont& font, int width) {
    QFont face = font;
    for (double points = font.pointSizeF(); points >= SmallestDisplayPoints; points -= 1) {
        face.setPointSizeF(points);
        if (Fits(text, face, width)) return face;
    }
    return std::nullopt;
}

}  // namespace

FittedText FitToWidth(const QString& text, const QFont& font, int width, bool shortForm) {
    if (const std::optional<QFont> face = LargestFitting(text, font, width)) return {text, *face};
    QFont smallest = font;
    smallest.setPointSizeF(SmallestDisplayPoints);
    const std::optional<double> value = StrictValue(text.toStdString());
    if (!shortForm || !value) return {text, smallest};
    const QString shortText = QString::fromStdString(GeneralText(*value));
    return {shortText, LargestFitting(shortText, font, width).value_or(smallest)};
}

int TextWidthOf(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // The line edit keeps two pixels free at each side, and one for the cursor.
    constexpr int LineEditMargins = 2 * 2 + 1;
    const QMargins text = box.textMargins();
    return contents.width() - text.left() - text.right() - LineEditMargins;
}

}  // namespace kelvo
