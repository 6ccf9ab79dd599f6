// Outlines for the borderless windows, built from rounded rectangles given in
// design pixels, and the background drag that moves such a window.
#pragma once

#include <QRegion>

class QMouseEvent;
class QWidget;

namespace kelvo {

// A design value (one design pixel is one screen pixel at 96 dpi) as a device
// coordinate: round(v * scale * 15 / twipsPerPixel + offset), halves to even.
int DesignToDevice(double value, double scale, double twipsPerPixel, int offset);

// Twips per pixel of the screen. Qt lays windows out in device-independent
// pixels, which are 96 to the inch, so this is 15 on every screen.
double ScreenTwipsPerPixel();

// A rectangle (left and top included, right and bottom excluded) whose
// corners are rounded by an ellipse of corner x corner, all in design pixels.
struct DesignRoundRect {
    int left, top, right, bottom, corner;
};

QRegion RoundRectRegion(const DesignRoundRect& rect, double scaleX, double scaleY, int offsetX, int offsetY);

// Moves a frameless window with the pointer from a press on its background:
// through the window manager where it offers a system move, else by hand.
class BackgroundDrag {
public:
    explicit BackgroundDrag(QWidget& window) : window_(window) {}
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release();
    bool active() const { return manual_; }

private:
    QWidget& window_;
    bool manual_ = false;
    QPoint grabOffset_;
};

}  // namespace kelvo
