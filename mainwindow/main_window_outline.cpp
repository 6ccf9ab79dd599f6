// The main window's outline: rounded rectangles for the keypad, the
// statistics strip and the side bar, applied as the window's mask.
#include "mainwindow/calculator_window.h"

#include "widgets/key_button.h"
#include "mainwindow/keyboard.h"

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
    return {RegionPoints.Right + SideBarRightPastKeypadRight, KeypadHeight + StatisticsStripHeight};
}

QRegion CalculatorWindow::ShapeMainWindow(double ScaleX, double ScaleY, int OffsetX, int OffsetY) {
    RegionEdges& edges = RegionPoints;
    edges.Top = 0;
    edges.Bottom = edges.Top + KeypadHeight + (StatsOpen ? StatisticsStripHeight : 0);
    WindowRegion_ = RoundRectRegion({edges.Left, edges.Top, edges.Right, edges.Bottom, RegionCorner}, ScaleX,
                                    ScaleY, OffsetX, OffsetY);
    return WindowRegion_;
}

QRegion CalculatorWindow::ShapeMainWindowWithSideBar(double ScaleX, double ScaleY, int OffsetX, int OffsetY) {
    RegionEdges& edges = RegionPoints;
    edges.Top = 0;
    const QRegion main = RoundRectRegion({edges.Left, edges.Top, edges.Right, edges.Bottom, RegionCorner},
                                         ScaleX, ScaleY, OffsetX, OffsetY);
    const QRegion sideBar = RoundRectRegion(
        {edges.Left + SideBarLeftPastKeypadLeft, edges.Top, edges.Right + SideBarRightPastKeypadRight, edges.Bottom,
         RegionCorner},
        ScaleX, ScaleY,
        OffsetX, OffsetY);
    WindowRegion_ = main.united(sideBar);
    return WindowRegion_;
}

void CalculatorWindow::ReshapeForOpenStrips() {
    QRegion outline = ShapeMainWindow(1.0, 1.0, 0, 0);
    if (SideBarOpen) outline = ShapeMainWindowWithSideBar(1.0, 1.0, 0, 0);
    ApplyOutline(outline);
}

void CalculatorWindow::ApplyOutline(const QRegion& region) {
    setMask(region);
    // The Tab key reaches exactly the keys the outline shows.
    for (KeyButton* key : std::as_const(keys_)) {
        const QRect onWindow(key->mapTo(this, QPoint(0, 0)), key->size());
        key->setFocusPolicy(region.contains(onWindow.center()) ? Qt::TabFocus : Qt::NoFocus);
    }
    if (QWidget* focused = focusWidget(); focused && focused->focusPolicy() == Qt::NoFocus) InText->setFocus();
    update();
}

}  // namespace kelvo
