// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit boxes: each click converts X to the box's next unit and shows it;
// the rest of the stack, LastX and the tape stay as they were.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

struct ConversionCase {
    const char* box;
    double x;
    std::vector<std::pair<double, std::string>> steps;  // X and the box text after each click
};

std::string& BoxText(Calculator& calc, const std::string& box) {
    if (box == "InCm") return calc.InCmTxt.Text;
    if (box == "FC") return calc.FCTxt.Text;
    return calc.MKTxt.Text;
}

TEST_F(CalculatorTest, UnitBoxesConvertXAndName) {
    const ConversionCase cases[] = {
        {"FC", 100, {{37.77777777777778, "C"}, {100, "F"}}},
        {"FC", -40, {{-40, "C"}, {-40, "F"}}},
        {"InCm", 10, {{25.4, "Cm"}, {10, "In"}}},
        // The distance cycle does not come back exactly.
        {"MiKm", 1, {{1.609344, "Km"}, {0.8689762419006488, "Nm"}, {0.9999999999999989, "Mi"}}},
    };
    for (const auto& c : cases) {
        calc.Stack = {c.x, 2, 3, 4};
        calc.LastX = 42;
        for (const auto& [x, text] : c.steps) {
            Press(c.box);
            EXPECT_EQ(X(), x) << c.box << " " << text;
            EXPECT_EQ(BoxText(calc, c.box), text) << c.box;
            EXPECT_EQ(Display(), DisplayText(x, "2")) << c.box << " " << text;
        }
        EXPECT_EQ(calc.Stack[1], 2) << c.box;
        EXPECT_EQ(calc.Stack[3], 4) << c.box;
        EXPECT_EQ(calc.LastX, 42) << c.box;
    }
    EXPECT_TRUE(shell.tape.empty());
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(CalculatorTest, InchAndTemperatureBoxesLetTheNextDigitContinue) {
    for (const char* box : {"InCm", "FC"}) {
        Keys({"Enter", "5", box});
        EXPECT_FALSE(calc.NewEntry) << box;
        const double y = Y();
        Keys({"1"});
        EXPECT_EQ(Y(), y) << box;  // no lift: the digit extends the shown text
        EXPECT_EQ(Display().back(), '1') << box;
    }
}

TEST_F(CalculatorTest, DistanceBoxMakesTheNextDigitStartANewNumber) {
    calc.LiftEnabled = true;
    Keys({"5", "MiKm"});
    EXPECT_TRUE(calc.NewEntry);
    Keys({"1"});
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 5 * 1.609344);
}

TEST_F(CalculatorTest, UnitBoxesRefuseAResultBeyondTheRange) {
    const std::pair<const char*, const char*> cases[] = {{"InCm", "In"}, {"FC", "C"}, {"MiKm", "Mi"}};
    for (const auto& [box, text] : cases) {
        BoxText(calc, box) = text;
        calc.Stack[0] = 1.7e308;
        calc.OutPutDisplay();
        const std::string shown = Display();
        shell.boxes.clear();
        Press(box);
        EXPECT_EQ(shell.boxes, (std::vector<MessageBoxCall>{{"Overflow Error", "Math Error: Overflow"}})) << box;
        EXPECT_EQ(X(), 1.7e308) << box;
        EXPECT_EQ(BoxText(calc, box), text) << box;
        EXPECT_EQ(Display(), shown) << box;
    }
}

TEST_F(CalculatorTest, UnitBoxEndsAPendingRecallThenConverts) {
    calc.Stack[0] = 10;
    calc.OutPutDisplay();
    Keys({"Rcl", "InCm"});
    EXPECT_FALSE(calc.RclMode);
    EXPECT_EQ(calc.MsgWin1.Text, "");
    EXPECT_EQ(X(), 25.4);
    EXPECT_EQ(Display(), "25.40");
    EXPECT_FALSE(calc.DisplayLeftAligned);
    EXPECT_TRUE(calc.NewEntry);
}

}  // namespace
}  // namespace kelvo::test
