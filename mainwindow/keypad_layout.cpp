// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/keypad_layout.h"

namespace kelvo {
namespace {

constexpr int KeyW = 600;
constexpr int KeyH = 435;
constexpr int WideKeyW = 1320;

KeySpec Key(const char* name, int left, int top, const char* toolTip = "") {
    return {name, left, top, KeyW, KeyH, toolTip};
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
        Key("PMImg", 3915, 1170),
        Key("ClrImg", 3915, 1620),
        Key("CeImg", 3915, 2070),
        {"EnterImg", 3915, 2520, WideKeyW, KeyH, ""},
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
        Key("RclImg", 1395, 1620, "Recall a nimber from a register to the display"),
        Key("MRImg", 3285, 1170),
        Key("MPlusImg", 3285, 1620),
        Key("MClrImg", 3285, 2070),
        Key("OffImg", 1395, 2520),

        // The side bar.
        {"ClrRegImg", 7470, 1170, WideKeyW, KeyH, "Sets all regestry values to 0"},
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
        {"PMImg2", 210, 6330, W, H, "plusminus_pressed"},
        {"SigmaTotalImg", 1680, 6330, W, H, "sigmatotal"},
        {"SigmaAvgImg", 840, 6330, W, H, "pi_pressed"},
        {"TempImg", 4485, 6825, 495, 375, nullptr},
    };
    return pictures;
}

const std::vector<TextBoxSpec>& DisplayTextBoxes() {
    const QColor black(0, 0, 0);
    const QColor maroon(128, 0, 0);
    const QColor yellow(255, 255, 0);
    static const std::vector<TextBoxSpec> boxes = {
        {"MsgWin1", 225, 360, 1200, 495, "Msgs", black, true, TextAlign::Left, "", BoxPaste::Refused},
        {"DisplayWin", 1410, 360, 5685, 500, "Numbers", black, true, TextAlign::Right, "", BoxPaste::IntoX},
        {"DPFix", 225, 840, 375, 250, "4", maroon, false, TextAlign::Centre, "Sets number of decimal places  0 to 15", BoxPaste::AsTyped},
        {"InvTxt", 1710, 855, 435, 255, "", maroon, false, TextAlign::Centre, "", BoxPaste::Refused},
        {"AngMTxt", 2115, 855, 855, 255, "Degrees", maroon, false, TextAlign::Centre, "Degrees <> Radians", BoxPaste::Refused},
        {"InCmTxt", 2970, 855, 330, 250, "In", yellow, false, TextAlign::Centre, "Inches <> Centimeters", BoxPaste::Refused},
        {"FCTxt", 3285, 855, 330, 250, "F", yellow, false, TextAlign::Centre, "Fahrenheit <> Celsius", BoxPaste::Refused},
        {"MKTxt", 3600, 855, 330, 250, "Mi", yellow, false, TextAlign::Centre, "Miles > Kilometers > Nautical Miles", BoxPaste::Refused},
        {"RegNameTxt", 4185, 855, 2745, 250, "", black, false, TextAlign::Left, "", BoxPaste::AsTyped},
    };
    return boxes;
}

const std::vector<TitleControlSpec>& TitleStripControls() {
    static const std::vector<TitleControlSpec> controls = {
        {"Label1", 420, 3060, "Kelvo's Calculator     About     Help"},
        {"ConstsBtn", 4380, 540, "Const"},
        {"TapeCmd", 4920, 540, "Tape"},
        {"StatBtn", 5460, 540, "Stats"},
        {"SideBarBtn", 6000, 540, "Stack"},
        {"MinBtn", 6765, 330, "-"},
    };
    return controls;
}

}  // namespace kelvo
