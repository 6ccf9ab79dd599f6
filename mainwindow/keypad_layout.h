// The main window's surface as data: every key, text box and title-strip
// control with its design rectangle (twips), face or caption, and tool tip.
// The window is built from these tables and the tests check against them.
#pragma once

#include "calculator.h"

#include <QColor>
#include <QRect>

#include <functional>
#include <vector>

namespace kelvo {

// Design units: 15 twips are one pixel at 96 dpi.
constexpr int TwipsPerDesignPixel = 15;
QRect TwipsToPixels(int left, int top, int width, int height);

// A picture key of the keypad, the side bar or the statistics strip.
struct KeySpec {
    const char* name;  // the control's name; arrays as "NumberImg7"
    int left, top, width, height;  // twips, from the container's corner
    const char* face;  // face id, see key_faces.h
    const char* toolTip;
    std::function<void(Calculator&)> click;  // empty for keys the window itself handles
    const char* container = nullptr;  // a frame holding the key, else the window
};
const std::vector<KeySpec>& KeypadKeys();

// The hidden strip's pictures: the Inv alternates (SImgS0-5), the pressed
// +/- face, the two spare faces and the empty scratch holder TempImg. They lie
// below every outline, so none can be seen or clicked.
const std::vector<KeySpec>& HiddenStripPictures();

enum class TextAlign { Left, Centre, Right };

// A text box of the display area and indicator row, at its design place
// (before the start-up moves) with its design text.
struct TextBoxSpec {
    const char* name;
    int left, top, width, height;  // twips
    const char* text;
    QColor textColour;
    bool largeFont;  // 18 pt bold instead of the window's font
    TextAlign align;
    const char* toolTip;
};
const std::vector<TextBoxSpec>& DisplayTextBoxes();

// The title strip: Label1 and its five buttons.
struct TitleControlSpec {
    const char* name;
    int left, width;  // twips; all at top 105, height 225
    const char* caption;
};
const std::vector<TitleControlSpec>& TitleStripControls();

constexpr int TitleStripTop = 105;
constexpr int TitleStripHeight = 225;

// The surface's colours.
inline const QColor BackgroundColour(255, 255, 192);
inline const QColor OliveColour(128, 128, 0);
inline const QColor FrameCaptionColour(128, 0, 0);

}  // namespace kelvo
