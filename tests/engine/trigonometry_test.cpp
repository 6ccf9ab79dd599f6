// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Inv key, the trigonometric keys and their inverses in both angle modes,
// and the angle-mode box that converts X.
#include "tests/support/recording_shell.h"

#include <numbers>

namespace kelvo::test {
namespace {

// Inv is a toggle: a second press clears both the state flag and the text in its box.
TEST_F(CalculatorTest, InvTogglesTheIndicator) {
    Keys({"Inv"});
    EXPECT_TRUE(calc.State().inverse);
    EXPECT_EQ(calc.Text(Box::Inverse), "Inv");
    Keys({"Inv"});
    EXPECT_FALSE(calc.State().inverse);
    EXPECT_EQ(calc.Text(Box::Inverse), "");
}

// One press of a trigonometric key. The radian cases without Inv expect an empty tape label, while
// every other case expects one.
struct TrigCase {
    const char* key;
    bool radians;
    bool inv;
    double x;
    double expected;
    // Zero makes the loop compare X with EXPECT_EQ, bit for bit; any other value is an EXPECT_NEAR
    // bound.
    double tolerance;  // 0: exact
    const char* label;
};

// Each case must change only X: Y, Last X and the finished entry are checked afterwards, and Inv
// must end up switched off with its box empty.
TEST_F(CalculatorTest, TrigonometricKeysInBothModes) {
    // Used where an exact result is expected, such as ArcTAN of 1e300 and ArcSIN of ±1 in radians.
    const double halfPi = std::numbers::pi / 2;
    const TrigCase cases[] = {
        {"Sin", false, false, 30, 0.5, 1e-15, "SIN"},
        {"Cos", false, false, 60, 0.5, 1e-15, "COS"},
        {"Tan", false, false, 45, 1, 1e-14, "TAN"},
        {"Sin", true, false, 1, 0.8414709848078965, 0, ""},
        {"Cos", true, false, 0, 1, 0, ""},
        // tan 1 = 1.557407724654902230...
        {"Tan", true, false, 1, 1.5574077246549023, 1e-15, ""},
        // The stored pi is not quite pi: sine of 180 degrees is not zero.
        {"Sin", false, false, 180, 3.2e-15, 0.1e-15, "SIN"},
        {"Tan", false, false, 90, 6.19e14, 0.01e14, "TAN"},
        {"Sin", false, true, 0.5, 30, 1e-13, "ArcSIN"},
        {"Cos", false, true, 0, 90, 1e-13, "ArcCOS"},
        {"Tan", false, true, 1, 45, 1e-13, "ArcTAN"},
        {"Cos", true, true, 0, 1.5707963267948966, 0, "ArcCOS"},
        {"Sin", true, true, -0.5, -std::numbers::pi / 6, 1e-15, "ArcSIN"},
        {"Tan", true, true, 1e300, halfPi, 0, "ArcTAN"},
        // At the ends of the range the formulas would divide by zero.
        {"Sin", false, true, 1, 90, 0, "ArcSIN"},
        {"Sin", false, true, -1, -90, 0, "ArcSIN"},
        {"Cos", false, true, 1, 0, 0, "ArcCOS"},
        {"Cos", false, true, -1, 180, 0, "ArcCOS"},
        {"Sin", true, true, 1, halfPi, 0, "ArcSIN"},
        {"Sin", true, true, -1, -halfPi, 0, "ArcSIN"},
        {"Cos", true, true, 1, 0, 0, "ArcCOS"},
        {"Cos", true, true, -1, std::numbers::pi, 0, "ArcCOS"},
    };
    for (const auto& c : cases) {
        // The state is reset on every pass because each press changes X and entryFinished. Last X
        // is set to 42 so that a key that wrote Last X would show.
        Set(calc, [&](CalculatorState& s) {
            s.angle = c.radians ? AngleMode::Radians : AngleMode::Degrees;
            s.stack = {c.x, 2, 3, 4};
            s.lastX = 42;
            s.entryFinished = false;
        });
        // Inv is pressed only when the flag differs from the case, since a second press would
        // switch it off again.
        if (calc.State().inverse != c.inv) Keys({"Inv"});
        // Cleared after Inv, so that the final comparison sees only what the trigonometric key
        // printed.
        Tape().clear();
        Press(c.key);
        const std::string what =
            std::string(c.inv ? "Inv " : "") + c.key + " " + GeneralText(c.x) + (c.radians ? " rad" : " deg");
        SCOPED_TRACE(what);
        // With a tolerance of 0, Inv Cos of 0 in radians, for example, must give exactly
        // 1.5707963267948966.
        if (c.tolerance == 0)
            EXPECT_EQ(X(), c.expected);
        else
            EXPECT_NEAR(X(), c.expected, c.tolerance);
        EXPECT_EQ(calc.State().stack[1], 2);
        EXPECT_EQ(calc.State().lastX, 42);
        EXPECT_TRUE(calc.State().entryFinished);
        EXPECT_FALSE(calc.State().inverse);
        EXPECT_EQ(calc.Text(Box::Inverse), "");
        // Exactly one tape record is expected: the display after the key, the case's label and no
        // underline.
        EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{Display(), c.label, false}}));
    }
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_FALSE(calc.State().error.has_value());
}

// With the stored pi, X ends near 3.2e-15 rather than 0, and two decimal places round that to
// 0.00.
TEST_F(CalculatorTest, SineOfOneEightyShowsZero) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 180; });
    Keys({"Sin"});
    EXPECT_NE(X(), 0);
    EXPECT_EQ(Display(), "0.00");
}

// 1.0000000000000002 is the smallest double above 1. The error leaves the stack, Inv and
// entryFinished as they were and prints nothing to the tape.
TEST_F(CalculatorTest, ArcSineAndCosineOutsideTheRangeShowTheIndicator) {
    for (const char* key : {"Sin", "Cos"}) {
        for (const double x : {1.0000000000000002, -2.0, 1e200}) {
            Set(calc, [&](CalculatorState& s) {
                s.stack = {x, 2, 3, 4};
                s.entryFinished = false;
                // Cleared each time, so that has_value below can only come from this press.
                s.error.reset();
            });
            // Inv stays on after an error, so it is pressed only on the first pass.
            if (!calc.State().inverse) Keys({"Inv"});
            Tape().clear();
            Press(key);
            const std::string what = std::string(key) + " " + GeneralText(x);
            SCOPED_TRACE(what);
            EXPECT_TRUE(calc.State().error.has_value());
            EXPECT_EQ(calc.Text(Box::Message), "Error");
            EXPECT_EQ(calc.State().error.value_or(""), "Argument Outside -1 To 1");
            EXPECT_EQ(calc.State().stack, (std::array<double, 4>{x, 2, 3, 4}));
            EXPECT_TRUE(calc.State().inverse);
            EXPECT_FALSE(calc.State().entryFinished);
            EXPECT_TRUE(Tape().empty());
        }
    }
    EXPECT_TRUE(shell.boxes.empty());
}

// 180 degrees becomes the stored pi, 3.14159265358979, within EXPECT_DOUBLE_EQ's tolerance, and
// converts back to 180. Y, Last X, the entry state and the tape stay untouched.
TEST_F(CalculatorTest, AngleBoxConvertsXBothWays) {
    Set(calc, [&](CalculatorState& s) {
        s.stack = {180, 2, 3, 4};
        s.lastX = 42;
        s.entryFinished = false;
    });
    Keys({"Angle"});
    EXPECT_EQ(calc.Text(Box::AngleMode), "Radians");
    EXPECT_DOUBLE_EQ(X(), 3.14159265358979);
    EXPECT_EQ(Display(), "3.14");
    Keys({"Angle"});
    EXPECT_EQ(calc.Text(Box::AngleMode), "Degrees");
    EXPECT_DOUBLE_EQ(X(), 180);
    EXPECT_EQ(calc.State().stack[1], 2);
    EXPECT_EQ(calc.State().lastX, 42);
    EXPECT_FALSE(calc.State().entryFinished);
    EXPECT_TRUE(Tape().empty());
}

// Sto then 4 waits for a second digit, and Angle ends that wait without storing. Neither register
// 4 nor register 40 receives X before the conversion happens.
TEST_F(CalculatorTest, AngleBoxEndsAPendingOperationThenConverts) {
    Set(calc, [&](CalculatorState& s) {
        s.stack[0] = 180;
        s.entry = DisplayText(s.stack[0], s.places);
    });
    Keys({"Sto", "4", "Angle"});
    EXPECT_NE(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(calc.Text(Box::Message), "");
    EXPECT_EQ(calc.Text(Box::AngleMode), "Radians");
    EXPECT_EQ(Display(), "3.14");
    EXPECT_FALSE(calc.RegisterPending());
    EXPECT_EQ(calc.Registers()[40].value, 0);
    EXPECT_EQ(calc.Registers()[4].value, 0);
}

}  // namespace
}  // namespace kelvo::test
