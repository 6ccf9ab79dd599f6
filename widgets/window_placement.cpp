#include "widgets/window_placement.h"

#include "widgets/twips.h"

#include <QWidget>

namespace kelvo {

QPoint FirstOpeningPosition(const QWidget& mainWindow) {
    return {RoundTwipsToPixels(PixelsToTwips(mainWindow.x()) + 100),
            RoundTwipsToPixels(PixelsToTwips(mainWindow.y()) + 100)};
}

QPoint LaterOpeningPosition() { return {RoundTwipsToPixels(1000), RoundTwipsToPixels(1000)}; }

}  // namespace kelvo
