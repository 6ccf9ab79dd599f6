// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/keypad_layout.h"

namespace kelvo {
namespace {

constexpr int KeyW = 600;
constexpr int KeyH = 435;
constexpr int WideKeyW = 1320;

KeySpec Key(const char* name, int left, int top, const char* toolTip = "", KeyDuty duty = KeyDuty::None) {
    return {name, left, top, KeyW, KeyH, toolTip, nullptr, nullptr, duty};
}

}  // namespace

const std::vector<KeySpec>& KeypadKeys() {
    static const std::vector<KeySpec> keys = {
        // The digits: 0 beside the point, 1 to 9 in three rows, A to F along the bottom.
        Key("NumberImg0", 5895, 2520),
        Key("NumberImg1", 4635, 1170),
        Key("NumberImg2", 5265, 1170),
        Key("NumberImg3", 5895, 1170),
        Key("NumberImg4", 4635, 1620),
        Key("NumberImg5", 5265, 1620),
        Key("NumberImg6", 5895, 1620),
        Key("NumberImg7", 4635, 2070),
        Key("NumberImg8", 5265, 2070),
        Key("NumberImg9", 5895, 2070),
        Key("NumberImg10", 1395, 2970),
        Key("NumberImg11", 2025, 2970),
        Key("NumberImg12", 2655, 2970),
        Key("NumberImg13", 3285, 2970),
        Key("NumberImg14", 3915, 2970),
        Key("NumberImg15", 4560, 2970),

        Key("DPImg", 5265, 2520),
        Key("PMImg", 3915, 1170, "", KeyDuty::PressedLook),
        Key("ClrImg", 3915, 1620),
        Key("CeImg", 3915, 2070),
        {"EnterImg", 3915, 2520, WideKeyW, KeyH, "", nullptr, nullptr, KeyDuty::FirstFocus},
        Key("PlusImg", 6525, 1170),
        Key("MinusImg", 6525, 1620),
        Key("MultiplyImg", 6525, 2070),
        Key("DivideImg", 6525, 2520),
        Key("PercentImg", 5265, 2970),
        Key("Xup2Img", 2655, 1170),
        Key("XupYImg", 2655, 1620),
        Key("SqrImg", 2655, 2070),
        Key("LnImg", 2025, 2520),
        Key("LogImg", 2655, 2520),
        Key("PiImg", 3285, 2520),
        Key("InvImg", 1395, 2070),
        Key("TrigImg0", 2025, 1170),
        Key("TrigImg1", 2025, 1620),
        Key("TrigImg2", 2025, 2070),
        Key("StoImg", 1395, 1170, "Store the displayed number in a register."),
        {"RclImg", 1395, 1620, KeyW, KeyH, "Recall a nimber from a register to the display", nullptr,
         "Recall a number from a register to the display"},
        Key("MRImg", 3285, 1170),
        Key("MPlusImg", 3285, 1620),
        Key("MClrImg", 3285, 2070),
        Key("OffImg", 1395, 2520, "", KeyDuty::SwitchesOff),

        // The side bar.
        {"ClrRegImg", 7470, 1170, WideKeyW, KeyH, "Sets all regestry values to 0", nullptr,
         "Sets all register values to 0"},
        Key("RDImg", 7470, 1620, "Roll Stack Down"),
        Key("CStkImg", 8190, 1650, "Clear stack"),

        // The statistics strip's keys, inside Frame1.
        {"SumPlusImg", 120, 210, KeyW, KeyH, "", "Frame1"},
        {"SigmaMinusImg", 780, 210, KeyW, KeyH, "", "Frame1"},
    };
    return keys;
}

const std::vector<PictureSpec>& HiddenStripPictures() {
    constexpr int W = 660;
    constexpr int H = 495;
    static const std::vector<PictureSpec> pictures = {
        {"SImgS0", 4410, 6225, W, H, "square"},
        {"SImgS1", 4680, 6240, W, H, "power"},
        {"SImgS2", 5040, 6240, W, H, "exp"},
        {"SImgS3", 5400, 6240, W, H, "exchange"},
        {"SImgS4", 5760, 6240, W, H, "tenpower"},
        {"SImgS5", 6120, 6240, W, H, "e"},
        {"PMImg2", 210, 6330, W, H, "plusminus_pressed", PictureDuty::PressedFace},
        {"SigmaTotalImg", 1680, 6330, W, H, "sigmatotal"},
        {"SigmaAvgImg", 840, 6330, W, H, "pi_pressed"},
        {"TempImg", 4485, 6825, 495, 375, nullptr, PictureDuty::Scratch},
    };
    return pictures;
}

}  // namespace kelvo
