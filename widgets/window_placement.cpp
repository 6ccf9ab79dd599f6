#include "widgets/window_placement.h"

#include "widgets/shaped_window.h"

#include <QWidget>

#include <cmath>

namespace kelvo {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / ScreenTwipsPerPixel())); }

QPoint FirstOpeningPosition(const QWidget& mainWindow) {
    const double tpp = ScreenTwipsPerPixel();
    return {TwipsToPixels(mainWindow.x() * tpp + 100), TwipsToPixels(mainWindow.y() * tpp + 100)};
}

QPoint LaterOpeningPosition() { return {TwipsToPixels(1000), TwipsToPixels(1000)}; }

}  // namespace kelvo
