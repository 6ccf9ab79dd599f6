// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the calculator's keys: every key and clickable box, with its
// face, typed character, spoken name and handler. Adding a key is one row.
#pragma once

#include <span>
#include <string_view>

namespace kelvo {

class Calculator;

using KeyHandler = void (*)(Calculator&);

// One key. The window adds its rectangle by control name; the keyboard,
// accessibility, the tests, the fuzzer and the benchmark read the rest.
struct KeyRow {
    const char* control;    // the control's name, arrays as "NumberImg7"
    const char* legend;     // the key's legend in plain text ("1/x", "Sigma+"), as key sessions are written
    const char* face;       // face id (assets/key_faces.h); nullptr for a text box
    const char* invFace;    // the face while Inv is on; nullptr when Inv leaves it
    char typed;             // the character typed for it; '\r' is Enter; 0 for none
    const char* spoken;     // accessible name, what the key does; a box has its own in the window
    const char* invSpoken;  // accessible name while Inv is on; nullptr when Inv leaves it
    KeyHandler handler;     // nullptr for a key the window handles itself (Off)
    // Keyboard keys beyond the typed character that press it, by their names
    // ("Backspace", "Esc; Del", "Ctrl+C"); nullptr for none.
    const char* pressedBy = nullptr;
};

std::span<const KeyRow> KeyTable();

// The row with this control name; nullptr for a control that is no key.
const KeyRow* FindKey(std::string_view control);

// The row with this legend; nullptr for none.
const KeyRow* FindKeyWithLegend(std::string_view legend);

// The row whose key this character types; nullptr for a character that has none.
const KeyRow* FindTypedKey(int code);

// The row that this keyboard key, named as in the pressedBy column, presses;
// nullptr for a key that presses none.
const KeyRow* FindPressedKey(std::string_view keyName);

}  // namespace kelvo
