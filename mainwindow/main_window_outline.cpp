// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's outline: rounded rectangles for the keypad, the
// statistics strip and the side bar, applied as the window's mask, and the
// background painted inside it.
#include "mainwindow/calculator_window.h"

#include "widgets/key_button.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace kelvo {
namespace {

// Design pixels: the keypad's height, what the statistics strip adds (the
// "Statistics" frame and the "Named Constants" box), and where the side bar
// stands against the keypad's edges.
constexpr int KeypadHeight = 232;
constexpr int StatisticsStripHeight = 55 + 63;
constexpr int SideBarLeftPastKeypadLeft = 480;
constexpr int SideBarRightPastKeypadRight = 130;

}  // namespace

QSize CalculatorWindow::LargestOutlineSize() const {
    return {edges_.right + SideBarRightPastKeypadRight, KeypadHeight + StatisticsStripHeight};
}

QRegion CalculatorWindow::OutlineWithoutSideBar() {
    OutlineEdges& edges = edges_;
    edges.top = 0;
    edges.bottom = edges.top + KeypadHeight + (statisticsOpen_ ? StatisticsStripHeight : 0);
    return RoundRectRegion({edges.left, edges.top, edges.right, edges.bottom, outlineCorner_});
}

QRegion CalculatorWindow::OutlineWithSideBar() {
    OutlineEdges& edges = edges_;
    edges.top = 0;
    const QRegion main = RoundRectRegion({edges.left, edges.top, edges.right, edges.bottom, outlineCorner_});
    const QRegion sideBar = RoundRectRegion({edges.left + SideBarLeftPastKeypadLeft, edges.top,
                                             edges.right + SideBarRightPastKeypadRight, edges.bottom, outlineCorner_});
    return main.united(sideBar);
}

void CalculatorWindow::ReshapeForOpenStrips() {
    QRegion outline = OutlineWithoutSideBar();
    if (sideBarOpen_) outline = OutlineWithSideBar();
    ApplyOutline(outline);
}

void CalculatorWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& part : event->region() & mask()) painter.fillRect(part, palette().window());
}

void CalculatorWindow::ApplyOutline(const QRegion& region) {
    setMask(region);
    // What the outline cuts off is hidden as well, though never seen: so Tab
    // and assistive tools reach exactly the keys the outline shows. The
    // focus on a key going away moves to Enter, where typing still counts.
    QList<QWidget*> parts = strips_;
    for (const KeyWidget& key : keys_)
        if (key.key->parentWidget() == this) parts.append(key.key);
    for (QWidget* part : std::as_const(parts)) {
        const bool shown = region.contains(QRect(part->mapTo(this, QPoint(0, 0)), part->size()).center());
        QWidget* focused = focusWidget();
        if (!shown && focused && (part == focused || part->isAncestorOf(focused))) firstFocus_->setFocus();
        part->setVisible(shown);
    }
    update();
}

}  // namespace kelvo
