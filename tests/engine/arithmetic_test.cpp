// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic keys: + - x / drop the stack and write two tape lines; %
// works on X alone. Failures leave the stack and LastX as they were.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// From a fresh start, 1 2 Enter lifts 12 into Y, and the next digit 3 overwrites X without a lift,
// so + adds Y=12 and X=3 to give 15. The stack drops, and LastX keeps the operand 3.
TEST_F(CalculatorTest, TwelveEnterThreePlusFromAFreshStart) {
    Keys({"1", "2", "Enter", "3", "+"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{15, 12, 0, 0}));
    EXPECT_EQ(calc.State().lastX, 3);
    EXPECT_EQ(Display(), "15.00");
    EXPECT_TRUE(calc.State().entryFinished);
    EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{"12.00", ">", false}, {"3.00", "+", true}, {"15.00", "=", false}}));
    // StackLabels gives X, Y, Z, T and then LastX as plain numbers, without the two-place
    // formatting of the display.
    EXPECT_EQ(StackLabels(), (std::vector<std::string>{"15", "12", "0", "0", "3"}));
}

// One row per key press: the stack before and after, and the operand tape line, operator label and
// result that the press must write.
struct TwoOperandCase {
    const char* key;
    std::array<double, 4> stack;  // X, Y, Z, T before
    std::array<double, 4> after;
    const char* operandLine;
    const char* tapeOperator;
    const char* result;
};

TEST_F(CalculatorTest, TwoOperandKeysCombineYAndXAndDropTheStack) {
    // Worked drop for + on X=3, Y=5, Z=7, T=9: Y+X=8 lands in X, Z moves to Y, T moves to Z and T
    // keeps its own value, giving {8, 7, 9, 9}. The tape labels multiplication "X".
    const TwoOperandCase cases[] = {
        {"+", {3, 5, 7, 9}, {8, 7, 9, 9}, "3.00", "+", "8.00"},
        {"-", {3, 5, 7, 9}, {2, 7, 9, 9}, "3.00", "-", "2.00"},
        {"*", {3, 5, 7, 9}, {15, 7, 9, 9}, "3.00", "X", "15.00"},
        {"/", {3, 5, 7, 9}, {5.0 / 3, 7, 9, 9}, "3.00", "/", "1.67"},
        {"+", {1, 2, 3, 4}, {3, 3, 4, 4}, "1.00", "+", "3.00"},
        // The operand line of a subtraction shows the magnitude of X.
        {"-", {-3, 10, 0, 0}, {13, 0, 0, 0}, "3.00", "-", "13.00"},
        {"+", {-1234.5, 0, 0, 0}, {-1234.5, 0, 0, 0}, "-1,234.50", "+", "-1,234.50"},
    };
    for (const auto& c : cases) {
        // LastX 42 and an open entry before each press prove that the key itself copied the old X
        // into LastX and finished the entry.
        Set(calc, [&](CalculatorState& s) {
            s.stack = c.stack;
            s.lastX = 42;
            s.entryFinished = false;
        });
        // Clearing the tape leaves only this press's two lines to compare.
        Tape().clear();
        SCOPED_TRACE(std::string(c.key) + " " + GeneralText(c.stack[0]));
        Press(c.key);
        EXPECT_EQ(calc.State().stack, c.after);
        EXPECT_EQ(calc.State().lastX, c.stack[0]);
        EXPECT_TRUE(calc.State().entryFinished);
        EXPECT_EQ(Display(), c.result);
        EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{c.operandLine, c.tapeOperator, true}, {c.result, "=", false}}))
            << c.key << " " << c.stack[0];
    }
    // None of these keys raises a message box.
    EXPECT_TRUE(shell.boxes.empty());
}

struct FailedOperationCase {
    const char* key;
    double x;
    double y;
};

// 1e300 / 1e-300 overflows instead of dividing by zero, yet it must give the same message as the
// zero divisors.
TEST_F(CalculatorTest, FailedDivisionShowsTheIndicatorKeepsYAndSetsLastX) {
    const FailedOperationCase cases[] = {
        {"/", 0, 5},
        {"/", 0, 0},
        {"/", 1e-300, 1e300},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            s.stack = {c.x, c.y, 7, 9};
            s.lastX = 42;
            s.entryFinished = false;
            // The error is reset so that each case proves its own press set it.
            s.error.reset();
        });
        Tape().clear();
        SCOPED_TRACE(GeneralText(c.y) + " / " + GeneralText(c.x));
        Press(c.key);
        EXPECT_TRUE(calc.State().error.has_value());
        EXPECT_EQ(calc.Text(Box::Message), "Error");
        EXPECT_EQ(calc.State().error.value_or(""), "Division by Zero");
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{c.x, c.y, 7, 9}));
        EXPECT_EQ(calc.State().lastX, c.x);
        EXPECT_FALSE(calc.State().entryFinished);
        // Only the operand line is written; a failed division writes no result line.
        EXPECT_EQ(Tape().size(), 1u);
        EXPECT_EQ(Tape().empty() ? "" : Tape()[0].label, "/");
    }
    // After the loop the tape holds the last case's line, whose operand 1e-300 shows as "0.00" at
    // two places.
    EXPECT_EQ(Tape()[0].number, "0.00");
    EXPECT_TRUE(shell.boxes.empty());
}

// Percent gives Y x X / 100, here 200 x 15 / 100 = 30, in X. Y stays, nothing drops, LastX stays
// 42, and the tape stays empty.
TEST_F(CalculatorTest, PercentTakesXPercentOfYAndKeepsY) {
    Set(calc, [&](CalculatorState& s) {
        s.stack = {15, 200, 3, 4};
        s.lastX = 42;
        s.entryFinished = false;
    });
    Keys({"%"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{30, 200, 3, 4}));
    EXPECT_EQ(Display(), "30.00");
    EXPECT_EQ(calc.State().lastX, 42);
    EXPECT_TRUE(calc.State().entryFinished);
    EXPECT_TRUE(Tape().empty());
}

}  // namespace
}  // namespace kelvo::test
