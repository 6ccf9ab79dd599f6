// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/keypad_layout.h"

namespace kelvo {
namespace {

// Sizes and places here are in twips. BuildKeys truncates them to pixels at 15 twips a pixel, so a
// standard key is 40 by 29 pixels.
constexpr int KeyW = 600;
constexpr int KeyH = 435;
// The width of Enter and ClearRegisters, 88 pixels, in place of KeyW.
constexpr int WideKeyW = 1320;

// A standard-size key with no container, so BuildKeys parents it to the window itself, and with no
// accessible description. An empty tool tip makes BuildKeys use the key's spoken text instead.
KeySpec Place(Key key, int left, int top, const char* toolTip = "", KeyDuty duty = KeyDuty::None) {
    return {key, left, top, KeyW, KeyH, toolTip, nullptr, nullptr, duty};
}

}  // namespace

const std::vector<KeySpec>& KeypadKeys() {
    // Built once and returned by reference. The rows stand 450 twips apart (1170, 1620, 2070,
    // 2520, 2970), one RowPitch each, and OrderTabStopsByRows uses that pitch to group the keys
    // into rows. A key at top 1170 has its centre at pixel 92, which falls in row 3; a key at 1620
    // has its centre at pixel 122, in row 4. The order of this list sets no tab order, because
    // that sort reorders every stop.
    static const std::vector<KeySpec> keys = {
        // The digits: 0 beside the point, 1 to 9 in three rows, A to F along the bottom.
        Place(Key::Digit0, 5895, 2520),
        Place(Key::Digit1, 4635, 1170),
        Place(Key::Digit2, 5265, 1170),
        Place(Key::Digit3, 5895, 1170),
        Place(Key::Digit4, 4635, 1620),
        Place(Key::Digit5, 5265, 1620),
        Place(Key::Digit6, 5895, 1620),
        Place(Key::Digit7, 4635, 2070),
        Place(Key::Digit8, 5265, 2070),
        Place(Key::Digit9, 5895, 2070),
        Place(Key::DigitA, 1395, 2970),
        Place(Key::DigitB, 2025, 2970),
        Place(Key::DigitC, 2655, 2970),
        Place(Key::DigitD, 3285, 2970),
        Place(Key::DigitE, 3915, 2970),
        Place(Key::DigitF, 4560, 2970),

        Place(Key::DecimalPoint, 5265, 2520),
        Place(Key::ChangeSign, 3915, 1170, "", KeyDuty::PressedLook),
        Place(Key::Backspace, 3915, 1620),
        Place(Key::ClearEntry, 3915, 2070),
        {Key::Enter, 3915, 2520, WideKeyW, KeyH, "", nullptr, nullptr, KeyDuty::FirstFocus},
        Place(Key::Plus, 6525, 1170),
        Place(Key::Minus, 6525, 1620),
        Place(Key::Multiply, 6525, 2070),
        Place(Key::Divide, 6525, 2520),
        Place(Key::Percent, 5265, 2970),
        Place(Key::Reciprocal, 2655, 1170),
        Place(Key::Power, 2655, 1620),
        Place(Key::SquareRoot, 2655, 2070),
        Place(Key::Ln, 2025, 2520),
        Place(Key::Log, 2655, 2520),
        Place(Key::Pi, 3285, 2520),
        Place(Key::Inverse, 1395, 2070),
        Place(Key::Sine, 2025, 1170),
        Place(Key::Cosine, 2025, 1620),
        Place(Key::Tangent, 2025, 2070),
        Place(Key::Store, 1395, 1170, "Store the displayed number in a register."),
        Place(Key::Recall, 1395, 1620, "Recall a number from a register to the display"),
        Place(Key::MemoryRecall, 3285, 1170),
        Place(Key::MemoryPlus, 3285, 1620),
        Place(Key::MemoryClear, 3285, 2070),
        Place(Key::Off, 1395, 2520, "", KeyDuty::SwitchesOff),

        // The side bar.
        {Key::ClearRegisters, 7470, 1170, WideKeyW, KeyH, "Sets all regestry values to 0", nullptr,
         "Sets all register values to 0"},
        Place(Key::RollDown, 7470, 1620, "Roll Stack Down"),
        Place(Key::ClearStack, 8190, 1650, "Clear stack"),

        // The statistics strip's keys, inside Frame1.
        {Key::StatisticsPlus, 120, 210, KeyW, KeyH, "", "Frame1"},
        {Key::StatisticsMinus, 780, 210, KeyW, KeyH, "", "Frame1"},
    };
    return keys;
}

}  // namespace kelvo
