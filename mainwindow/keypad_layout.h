// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys as data: each with its design rectangle (twips) and
// tool tip. A key's name, faces and handler are its row of the engine's key
// table, which it names by Key, so a key placed here is always one the
// table has; the other controls are in surface_controls.h.
#pragma once

#include "engine/key_table.h"

#include <vector>

namespace kelvo {

// What the window itself does with a key, beside the engine's handler.
enum class KeyDuty {
    None,
    FirstFocus,   // holds the focus when the window opens
    PressedLook,  // shows its pressed face while the mouse holds it down
    SwitchesOff,  // saves the settings and closes the window
};

// Where a picture key of the keypad, the side bar or the statistics strip stands.
struct KeySpec {
    Key key;
    int left, top, width, height;  // twips, from the container's corner
    const char* toolTip;
    const char* container = nullptr;  // a frame of the surface holding the key, else the window
    const char* accessibleDescription = nullptr;  // where the tool tip reads badly
    KeyDuty duty = KeyDuty::None;
};
const std::vector<KeySpec>& KeypadKeys();

}  // namespace kelvo
