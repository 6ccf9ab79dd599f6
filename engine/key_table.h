// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the calculator's keys: every key and clickable box, with its
// face, typed character, spoken name and handler. Adding a key is a name in
// enum Key, a row at the same place in the table and the handler it names.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvo {

class Calculator;

using KeyHandler = void (*)(Calculator&);

// Every key by what it does, in the order of the table's rows. The window
// places its keys and acts on its own controls by these, so a key it names
// is a key of the table by construction.
enum class Key : unsigned char {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7,
    Digit8, Digit9, DigitA, DigitB, DigitC, DigitD, DigitE, DigitF,
    DecimalPoint, ChangeSign, ClearEntry, Backspace, Enter,
    Plus, Minus, Multiply, Divide, Percent,
    SquareRoot, Reciprocal, Power, Log, Ln, Pi, Inverse,
    Sine, Cosine, Tangent, AngleMode,
    Store, Recall, ClearRegisters, MemoryPlus, MemoryRecall, MemoryClear,
    LengthUnit, TemperatureUnit, DistanceUnit,
    StatisticsPlus, StatisticsMinus, RollDown, ClearStack, Off,
    // Keys of the keyboard alone, with no control on the window.
    Copy, Paste, Undo, Redo,
    // Controls of the window around the engine, pressed by the window itself.
    About, Tape, Statistics, Stack, RegisterList, Minimise, MorePlaces, FewerPlaces,
};

// One key. The window's keypad layout adds its rectangle; the keyboard,
// accessibility, the tests, the fuzzer and the benchmark read the rest.
struct KeyRow {
    Key key;
    const char* control;    // the control's name, arrays as "NumberImg7"
    const char* legend;     // the key's legend in plain text ("1/x", "Sigma+"), as key sessions are written
    const char* face;       // face id (assets/key_faces.h); nullptr for a text box
    const char* invFace;    // the face while Inv is on; nullptr when Inv leaves it
    char typed;             // the character typed for it; '\r' is Enter; 0 for none
    // What the key does: a key's accessible name; for a box or a control of
    // the window (named there) what its keyboard key does, for the key lists.
    const char* spoken;
    const char* invSpoken;  // accessible name while Inv is on; nullptr when Inv leaves it
    KeyHandler handler;     // nullptr for a control the window presses itself (Off, Tape, ...)
    // Keyboard keys beyond the typed character that press it, by their names
    // as Qt writes them ("Backspace", "Esc; Del", "Alt+S"); nullptr for none.
    // Plain characters keep the meaning they always had, so the keys of the
    // face without a character take Alt: Alt and a letter of the key's name,
    // Alt+Shift and the letter for the digits A to F, Alt with the arrows and
    // Del for the keys that move or clear; the windows take F keys, and the
    // program's own commands Ctrl.
    const char* pressedBy = nullptr;
    const char* pressedFace = nullptr;  // the face while the mouse holds it down; nullptr for none
};

std::span<const KeyRow> KeyTable();

// The row of the key.
const KeyRow& RowOf(Key key);

// The keyboard keys that press the row, as people read them: "7", "Enter",
// "Alt+S", "Esc or Del"; empty for a row no keyboard key presses.
std::string KeyboardKeys(const KeyRow& row);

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
