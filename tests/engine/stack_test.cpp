// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stack: start-up state, the lift rule, drop, roll down and clear.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

TEST_F(CalculatorTest, StartsWithAnEmptyStackShowingZero) {
    EXPECT_EQ(Display(), "0.00");
    EXPECT_EQ(calc.Text(Box::DecimalPlaces), "2");
    EXPECT_EQ(calc.Text(Box::Message), "");
    EXPECT_TRUE(calc.State().entryFinished);
    EXPECT_FALSE(calc.State().liftEnabled);
    EXPECT_EQ(PiValue, 3.14159265358979);
    EXPECT_EQ(EValue, 2.71828182845905);
    EXPECT_EQ(DegToRad, PiValue / 180);
    EXPECT_EQ(StackLabels(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
}

TEST_F(CalculatorTest, FirstDigitAfterStartUpOnlyEnablesTheLift) {
    Keys({"5"});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 0);
    EXPECT_TRUE(calc.State().liftEnabled);
}

TEST_F(CalculatorTest, EnterLiftsAndTheNextNumberLiftsAgain) {
    Set(calc, [&](CalculatorState& s) { s.liftEnabled = true; });
    Keys({"5", "Enter"});
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 5);
    Keys({"3"});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(Z(), 5);
}

TEST_F(CalculatorTest, StackDropDuplicatesT) {
    Set(calc, [&](CalculatorState& s) { s.stack = {1, 2, 3, 4}; });
    calc.StackDrop();
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{2, 3, 4, 4}));
}

TEST_F(CalculatorTest, RollDownRotatesAndFourRollsRestore) {
    Set(calc, [&](CalculatorState& s) { s.stack = {1, 2, 3, 4}; });
    Keys({"R"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{2, 3, 4, 1}));
    EXPECT_EQ(Display(), "2.00");
    EXPECT_TRUE(calc.State().entryFinished);
    Keys({"R", "R", "R"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{1, 2, 3, 4}));
}

TEST_F(CalculatorTest, ClearStackKeepsLastXAndShowsZero) {
    Set(calc, [&](CalculatorState& s) {
        s.stack = {1, 2, 3, 4};
        s.lastX = 3;
    });
    Keys({"CStk"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Display(), "0.00");
    EXPECT_EQ(StackLabels().back(), "3");
}

TEST_F(CalculatorTest, StackLabelsShowFullPrecision) {
    Set(calc, [&](CalculatorState& s) { s.stack = {1.0 / 3, 0, 0, 0}; });
    calc.RollDown();
    calc.RollDown();
    calc.RollDown();
    calc.RollDown();
    EXPECT_EQ(Display(), "0.33");
    EXPECT_EQ(StackLabels()[0], "0.333333333333333");
}

// X taken back as displayed (the point on a finished value, Rcl) shows in
// the stack window at once, not only at the next refresh.
TEST_F(CalculatorTest, StackLabelsFollowXTakenAsDisplayed) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1234.5678; });
    calc.SetDecimalPlacesText("3");
    calc.SetDecimalPlacesText("2");  // the display shows 1,234.57
    Keys({"Rcl"});
    EXPECT_EQ(StackLabels()[0], "1234.57");
    Keys({"Ce"});  // takes the Rcl back

    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1.0 / 3; });
    calc.SetDecimalPlacesText("3");
    calc.SetDecimalPlacesText("2");  // the display shows 0.33
    Keys({"."});
    EXPECT_EQ(StackLabels()[0], "0.33");
}

}  // namespace
}  // namespace kelvo::test
