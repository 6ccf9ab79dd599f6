#include "keypad_layout.h"

namespace kelvo {
namespace {

constexpr int KeyW = 600;
constexpr int KeyH = 435;
constexpr int WideKeyW = 1320;

KeySpec Digit(int index, int left, int top) {
    static const char* const faces[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                        "8", "9", "A", "B", "C", "D", "E", "F"};
    static const char* const names[] = {"NumberImg0",  "NumberImg1",  "NumberImg2",  "NumberImg3",
                                        "NumberImg4",  "NumberImg5",  "NumberImg6",  "NumberImg7",
                                        "NumberImg8",  "NumberImg9",  "NumberImg10", "NumberImg11",
                                        "NumberImg12", "NumberImg13", "NumberImg14", "NumberImg15"};
    return {names[index], left, top, KeyW, KeyH, faces[index], "",
            [index](Calculator& c) { c.NumberImg_Click(index); }};
}

KeySpec Key(const char* name, int left, int top, const char* face, void (Calculator::*handler)(),
            const char* toolTip = "") {
    return {name, left, top, KeyW, KeyH, face, toolTip, [handler](Calculator& c) { (c.*handler)(); }};
}

KeySpec Trig(int index) {
    static const char* const names[] = {"TrigImg0", "TrigImg1", "TrigImg2"};
    static const char* const faces[] = {"sin", "cos", "tan"};
    return {names[index], 2025, 1170 + 450 * index, KeyW, KeyH, faces[index], "",
            [index](Calculator& c) { c.TrigImg_Click(index); }};
}

}  // namespace

QRect TwipsToPixels(int left, int top, int width, int height) {
    return {left / TwipsPerDesignPixel, top / TwipsPerDesignPixel, width / TwipsPerDesignPixel,
            height / TwipsPerDesignPixel};
}

const std::vector<KeySpec>& KeypadKeys() {
    using C = Calculator;
    static const std::vector<KeySpec> keys = [] {
        std::vector<KeySpec> k;
        k.push_back(Digit(0, 5895, 2520));
        for (int i = 1; i <= 9; ++i) k.push_back(Digit(i, 4635 + 630 * ((i - 1) % 3), 1170 + 450 * ((i - 1) / 3)));
        const int hexLefts[] = {1395, 2025, 2655, 3285, 3915, 4560};
        for (int i = 10; i <= 15; ++i) k.push_back(Digit(i, hexLefts[i - 10], 2970));

        k.push_back(Key("DPImg", 5265, 2520, "point", &C::DPImg_Click));
        k.push_back(Key("PMImg", 3915, 1170, "plusminus", &C::PMImg_Click));
        k.push_back(Key("ClrImg", 3915, 1620, "backspace", &C::ClrImg_Click));
        k.push_back(Key("CeImg", 3915, 2070, "ce", &C::CeImg_Click));
        KeySpec enter = Key("EnterImg", 3915, 2520, "enter", &C::EnterImg_Click);
        enter.width = WideKeyW;
        k.push_back(enter);
        k.push_back(Key("PlusImg", 6525, 1170, "plus", &C::PlusImg_Click));
        k.push_back(Key("MinusImg", 6525, 1620, "minus", &C::MinusImg_Click));
        k.push_back(Key("MultiplyImg", 6525, 2070, "multiply", &C::MultiplyImg_Click));
        k.push_back(Key("DivideImg", 6525, 2520, "divide", &C::DivideImg_Click));
        k.push_back(Key("PercentImg", 5265, 2970, "percent", &C::PercentImg_Click));
        k.push_back(Key("Xup2Img", 2655, 1170, "reciprocal", &C::Xup2Img_Click));
        k.push_back(Key("XupYImg", 2655, 1620, "power", &C::XupYImg_Click));
        k.push_back(Key("SqrImg", 2655, 2070, "sqrt", &C::SqrImg_Click));
        k.push_back(Key("LnImg", 2025, 2520, "ln", &C::LnImg_Click));
        k.push_back(Key("LogImg", 2655, 2520, "log", &C::LogImg_Click));
        k.push_back(Key("PiImg", 3285, 2520, "pi", &C::PiImg_Click));
        k.push_back(Key("InvImg", 1395, 2070, "inv", &C::InvImg_Click));
        for (int i = 0; i < 3; ++i) k.push_back(Trig(i));
        k.push_back(Key("StoImg", 1395, 1170, "sto", &C::StoImg_Click, "Store the displayed number in a register."));
        k.push_back(Key("RclImg", 1395, 1620, "rcl", &C::RclImg_Click, "Recall a nimber from a register to the display"));
        k.push_back(Key("MRImg", 3285, 1170, "mr", &C::MRImg_Click));
        k.push_back(Key("MPlusImg", 3285, 1620, "mplus", &C::MPlusImg_Click));
        k.push_back(Key("MClrImg", 3285, 2070, "mc", &C::MClrImg_Click));
        k.push_back({"OffImg", 1395, 2520, KeyW, KeyH, "off", "", {}});

        // The side bar.
        KeySpec clrReg = Key("ClrRegImg", 7470, 1170, "clrreg", &C::ClrRegImg_Click, "Sets all regestry values to 0");
        clrReg.width = WideKeyW;
        k.push_back(clrReg);
        k.push_back(Key("RDImg", 7470, 1620, "rolldown", &C::RDImg_Click, "Roll Stack Down"));
        k.push_back(Key("CStkImg", 8190, 1650, "cstk", &C::CStkImg_Click, "Clear stack"));

        // The statistics strip's keys, inside Frame1.
        for (KeySpec key : {Key("SumPlusImg", 120, 210, "sigmaplus", &C::SumPlusImg_Click),
                            Key("SigmaMinusImg", 780, 210, "sigmaminus", &C::SigmaMinusImg_Click)}) {
            key.container = "Frame1";
            k.push_back(key);
        }
        return k;
    }();
    return keys;
}

const std::vector<KeySpec>& HiddenStripPictures() {
    constexpr int W = 660;
    constexpr int H = 495;
    static const std::vector<KeySpec> pictures = {
        {"SImgS0", 4410, 6225, W, H, "square", "", {}},
        {"SImgS1", 4680, 6240, W, H, "power", "", {}},
        {"SImgS2", 5040, 6240, W, H, "exp", "", {}},
        {"SImgS3", 5400, 6240, W, H, "exchange", "", {}},
        {"SImgS4", 5760, 6240, W, H, "tenpower", "", {}},
        {"SImgS5", 6120, 6240, W, H, "e", "", {}},
        {"PMImg2", 210, 6330, W, H, "plusminus_pressed", "", {}},
        {"SigmaTotalImg", 1680, 6330, W, H, "sigmatotal", "", {}},
        {"SigmaAvgImg", 840, 6330, W, H, "pi_pressed", "", {}},
        {"TempImg", 4485, 6825, 495, 375, nullptr, "", {}},
    };
    return pictures;
}

const std::vector<TextBoxSpec>& DisplayTextBoxes() {
    const QColor black(0, 0, 0);
    const QColor maroon(128, 0, 0);
    const QColor yellow(255, 255, 0);
    static const std::vector<TextBoxSpec> boxes = {
        {"MsgWin1", 225, 360, 1200, 495, "Msgs", black, true, TextAlign::Left, ""},
        {"DisplayWin", 1410, 360, 5685, 500, "Numbers", black, true, TextAlign::Right, ""},
        {"DPFix", 225, 840, 375, 250, "4", maroon, false, TextAlign::Centre, "Sets number of decimal places  0 to 15"},
        {"InvTxt", 1710, 855, 435, 255, "", maroon, false, TextAlign::Centre, ""},
        {"AngMTxt", 2115, 855, 855, 255, "Degrees", maroon, false, TextAlign::Centre, "Degrees <> Radians"},
        {"InCmTxt", 2970, 855, 330, 250, "In", yellow, false, TextAlign::Centre, "Inches <> Centimeters"},
        {"FCTxt", 3285, 855, 330, 250, "F", yellow, false, TextAlign::Centre, "Fahrenheit <> Celsius"},
        {"MKTxt", 3600, 855, 330, 250, "Mi", yellow, false, TextAlign::Centre, "Miles > Kilometers > Nautical Miles"},
        {"RegNameTxt", 4185, 855, 2745, 250, "", black, false, TextAlign::Left, ""},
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
