// A CalculatorShell that records what the engine asks of the world, and a
// fixture that starts a calculator on it the way the main window does.
#pragma once

#include "calculator.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelvo::test {

struct TapeEntry {
    std::string TP;
    std::string Sn;
    bool ul = false;
    bool operator==(const TapeEntry&) const = default;
};

struct MessageBoxCall {
    std::string text;
    std::string title;
    bool operator==(const MessageBoxCall&) const = default;
};

class RecordingShell : public CalculatorShell {
public:
    void TapePrint(const std::string& TP, const std::string& Sn, bool ul) override { tape.push_back({TP, Sn, ul}); }
    void ShowStackLabels(const std::string& x, const std::string& y, const std::string& z, const std::string& t,
                         const std::string& lastX) override {
        stackLabels = {x, y, z, t, lastX};
    }
    void ShowStatisticsLabels(const std::string& total, const std::string& count,
                              const std::string& average) override {
        statisticsLabels = {total, count, average};
    }
    void MessageBox(const std::string& text, const std::string& title) override { boxes.push_back({text, title}); }
    void Beep() override { ++beeps; }
    void DigitSoundRequest() override { ++digitSounds; }
    void SwapInvFaces() override { ++faceSwaps; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }

    std::vector<TapeEntry> tape;
    std::vector<std::string> stackLabels;  // X, Y, Z, T, Last X
    std::vector<std::string> statisticsLabels;
    std::vector<MessageBoxCall> boxes;
    int beeps = 0;
    int digitSounds = 0;
    int faceSwaps = 0;
    std::string clipboard;
};

// A calculator just after start-up at two decimal places, with no register
// file in reach (the fixture runs where no CalcRegs.CARE exists).
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest() : calc(shell) {
        calc.Form_Initialize();
        calc.SetDPFixText("2");
        calc.Form_Load();
    }

    // Presses keys named as on the keypad: digits, A-F, ".", "+/-", "Enter",
    // "+", "-", "*", "/", "%", "Ce", "<-", "Sto", "Rcl", "ClrReg", "M+", "MR",
    // "MC", "Inv", "Sqrt", "1/x", "y^x", "Log", "Ln", "Pi", "Sin", "Cos",
    // "Tan", "Sigma+", "Sigma-", "R", "CStk", the boxes "Angle", "InCm",
    // "FC", "MiKm", and the clipboard's "Copy" and "Paste".
    void Keys(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) Press(key);
    }
    void Press(const std::string& key);

    double X() const { return calc.Stack[0]; }
    double Y() const { return calc.Stack[1]; }
    double Z() const { return calc.Stack[2]; }
    double T() const { return calc.Stack[3]; }
    const std::string& Display() const { return calc.DisplayWin.Text; }

    RecordingShell shell;
    Calculator calc;
};

inline void CalculatorTest::Press(const std::string& key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return calc.NumberImg_Click(key[0] - '0');
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') return calc.NumberImg_Click(key[0] - 'A' + 10);
    if (key == ".") return calc.DPImg_Click();
    if (key == "+/-") return calc.PMImg_Click();
    if (key == "Enter") return calc.EnterImg_Click();
    if (key == "Ce") return calc.CeImg_Click();
    if (key == "<-") return calc.ClrImg_Click();
    if (key == "+") return calc.PlusImg_Click();
    if (key == "-") return calc.MinusImg_Click();
    if (key == "*") return calc.MultiplyImg_Click();
    if (key == "/") return calc.DivideImg_Click();
    if (key == "%") return calc.PercentImg_Click();
    if (key == "Sto") return calc.StoImg_Click();
    if (key == "Rcl") return calc.RclImg_Click();
    if (key == "Inv") return calc.InvImg_Click();
    if (key == "Sigma+") return calc.SumPlusImg_Click();
    if (key == "Sigma-") return calc.SigmaMinusImg_Click();
    if (key == "R") return calc.RDImg_Click();
    if (key == "CStk") return calc.CStkImg_Click();
    if (key == "ClrReg") return calc.ClrRegImg_Click();
    if (key == "M+") return calc.MPlusImg_Click();
    if (key == "MR") return calc.MRImg_Click();
    if (key == "MC") return calc.MClrImg_Click();
    if (key == "Sqrt") return calc.SqrImg_Click();
    if (key == "1/x") return calc.Xup2Img_Click();
    if (key == "y^x") return calc.XupYImg_Click();
    if (key == "Log") return calc.LogImg_Click();
    if (key == "Ln") return calc.LnImg_Click();
    if (key == "Pi") return calc.PiImg_Click();
    if (key == "Sin") return calc.TrigImg_Click(0);
    if (key == "Cos") return calc.TrigImg_Click(1);
    if (key == "Tan") return calc.TrigImg_Click(2);
    if (key == "Angle") return calc.AngMTxt_Click();
    if (key == "InCm") return calc.InCmTxt_Click();
    if (key == "FC") return calc.FCTxt_Click();
    if (key == "MiKm") return calc.MKTxt_Click();
    if (key == "Copy") return calc.CopyX();
    if (key == "Paste") return calc.PasteX();
    FAIL() << "unknown key " << key;
}

}  // namespace kelvo::test
