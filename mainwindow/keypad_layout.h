// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's surface as data: every key, text box and title-strip
// control with its design rectangle (twips), caption and tool tip. Faces and
// handlers of the keys come from the engine's key table, by control name.
#pragma once

#include "widgets/colours.h"

#include <QColor>
#include <QRect>

#include <vector>

namespace kelvo {

// Where a picture key of the keypad, the side bar or the statistics strip
// stands; its row in the key table has the same control name.
struct KeySpec {
    const char* name;  // the control's name; arrays as "NumberImg7"
    int left, top, width, height;  // twips, from the container's corner
    const char* toolTip;
    const char* container = nullptr;  // a frame holding the key, else the window
};
const std::vector<KeySpec>& KeypadKeys();

// A picture that is no key: it only holds a face.
struct PictureSpec {
    const char* name;
    int left, top, width, height;  // twips
    const char* face;  // face id, see key_faces.h; nullptr for an empty holder
};

// The hidden strip's pictures: the Inv alternates (SImgS0-5), the pressed
// +/- face, the two spare faces and the empty scratch holder TempImg. They lie
// below every outline, so none can be seen or clicked.
const std::vector<PictureSpec>& HiddenStripPictures();

enum class TextAlign { Left, Centre, Right };

// What a text box makes of a text pasted, middle-clicked or dropped into it:
// a number for X, a text taken as if typed, or nothing at all.
enum class BoxPaste { IntoX, AsTyped, Refused };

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
    BoxPaste paste;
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

// The surface's colours; its olive is the kit's (widgets/colours.h).
inline const QColor BackgroundColour(255, 255, 192);
inline const QColor FrameCaptionColour(128, 0, 0);

}  // namespace kelvo
