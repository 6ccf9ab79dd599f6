// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys and hidden pictures as data: each with its design
// rectangle (twips) and tool tip. Faces and handlers of the keys come from
// the engine's key table, joined by control name when the window is built;
// the other controls are in surface_controls.h.
#pragma once

#include <vector>

namespace kelvo {

// What the window itself does with a key, beside the engine's handler.
enum class KeyDuty {
    None,
    FirstFocus,   // holds the focus when the window opens
    PressedLook,  // shows a darker face while pressed
    SwitchesOff,  // saves the settings and closes the window
};

// Where a picture key of the keypad, the side bar or the statistics strip
// stands; its row in the key table has the same control name.
struct KeySpec {
    const char* name;  // the control's name; arrays as "NumberImg7"
    int left, top, width, height;  // twips, from the container's corner
    const char* toolTip;
    const char* container = nullptr;  // a frame of the surface holding the key, else the window
    const char* accessibleDescription = nullptr;  // where the tool tip reads badly
    KeyDuty duty = KeyDuty::None;
};
const std::vector<KeySpec>& KeypadKeys();

// What a hidden picture is kept for.
enum class PictureDuty {
    FaceStore,    // a face for a key to show (an Inv alternate), or none at all
    PressedFace,  // the +/- key's face while pressed
    Scratch,      // holds a key's own face while it shows another
};

// A picture that is no key: it only holds a face.
struct PictureSpec {
    const char* name;
    int left, top, width, height;  // twips
    const char* face;  // face id, see key_faces.h; nullptr for an empty holder
    PictureDuty duty = PictureDuty::FaceStore;
};

// The hidden strip's pictures: the Inv alternates (SImgS0-5), the pressed
// +/- face, the two spare faces and the empty scratch holder TempImg. They lie
// below every outline, so none can be seen or clicked.
const std::vector<PictureSpec>& HiddenStripPictures();

}  // namespace kelvo
