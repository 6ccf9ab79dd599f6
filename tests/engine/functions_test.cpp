// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-number function keys with and without Inv: results, tape lines,
// LastX, the Inv state they leave, and each key's failure report.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// The text of the box both square root failures expect; the second field of that MessageBoxCall is
// left empty.
const char* const BoxA = "Negative Number!\r\nOperation Canceled";

// One key press per row: the stack before, the stack expected after, and what the display, tape,
// Inv and LastX must show.
struct FunctionCase {
    const char* key;
    bool inv;
    // X first, then Y, Z and T; after[1..3] are compared exactly, and only after[0] uses the
    // tolerance.
    std::array<double, 4> stack;
    std::array<double, 4> after;
    double tolerance;   // how far X may be from after[0]; the rest is exact
    const char* shown;  // the display at two places
    const char* label;  // nullptr: no tape line
    // True only for the Sqrt and 1/x and y^x rows with Inv; Log and Ln with Inv turn Inv off after
    // they compute.
    bool invAfter;
    double lastX;  // LastX afterwards; it starts as 42
};

// A result of a library function is allowed a few units in the last place.
constexpr double FewUlps = 1e-15;

// In these rows only Sqrt, with or without Inv, sets LastX (16, then 3); every other key leaves
// the 42 the loop starts with. Y, Z and T stay where they were, except for 1/x with Inv: from {1,
// 2, 3, 4} it leaves {2, 1, 3, 4}.
TEST_F(CalculatorTest, FunctionKeysComputeTapeAndLeaveInvAsTheyShould) {
    const FunctionCase cases[] = {
        {"Sqrt", false, {16, 1, 2, 3}, {4, 1, 2, 3}, 0, "4.00", "Sqrt", false, 16},
        {"Sqrt", true, {3, 1, 2, 3}, {9, 1, 2, 3}, 0, "9.00", "Sqr", true, 3},
        {"1/x", false, {4, 1, 2, 3}, {0.25, 1, 2, 3}, 0, "0.25", nullptr, false, 42},
        {"1/x", true, {1, 2, 3, 4}, {2, 1, 3, 4}, 0, "2.00", nullptr, true, 42},
        {"y^x", false, {10, 2, 3, 4}, {1024, 2, 3, 4}, 0, "1,024.00", nullptr, false, 42},
        {"y^x", true, {3, 2, 0, 0}, {8, 2, 0, 0}, 0, "8.00", nullptr, true, 42},
        {"Log", false, {1000, 1, 0, 0}, {3, 1, 0, 0}, FewUlps, "3.00", "Log", false, 42},
        {"Log", false, {0.01, 1, 0, 0}, {-2, 1, 0, 0}, FewUlps, "-2.00", "Log", false, 42},
        {"Log", true, {2, 1, 0, 0}, {100, 1, 0, 0}, 100 * FewUlps, "100.00", "10^x", false, 42},
        {"Ln", false, {1, 5, 0, 0}, {0, 5, 0, 0}, 0, "0.00", "Ln", false, 42},
        // e = 2.718281828459045235...
        {"Ln", true, {1, 5, 0, 0}, {2.718281828459045, 5, 0, 0}, 3 * FewUlps, "2.72", "e^x", false, 42},
        // ln 10 = 2.302585092994045684...
        {"Ln", false, {10, 5, 0, 0}, {2.302585092994046, 5, 0, 0}, 3 * FewUlps, "2.30", "Ln", false, 42},
        // Underflow towards zero is no failure.
        {"Ln", true, {-800, 5, 0, 0}, {0, 5, 0, 0}, 0, "0.00", "e^x", false, 42},
    };
    // Set rewrites the stack, LastX and entryFinished for every row, but not Inv, which carries
    // over from the row before.
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            s.stack = c.stack;
            s.lastX = 42;
            s.entryFinished = false;
        });
        // Inv toggles, so it is pressed only when the carried-over state differs from the one the
        // row wants; pressing it every time would flip it back on alternate rows.
        if (calc.State().inverse != c.inv) Keys({"Inv"});
        // Cleared after the Inv press, so the tape holds only what the function key writes.
        Tape().clear();
        Press(c.key);
        const std::string what = std::string(c.key) + (c.inv ? " with Inv" : "");
        SCOPED_TRACE(what);
        // A tolerance of 0 makes EXPECT_NEAR demand the exact value; library results such as 10^2
        // get a few ulps scaled to the result's size.
        EXPECT_NEAR(X(), c.after[0], c.tolerance);
        EXPECT_EQ((std::array<double, 3>{calc.State().stack[1], calc.State().stack[2], calc.State().stack[3]}),
                  (std::array<double, 3>{c.after[1], c.after[2], c.after[3]}));
        // Shows that LastX was taken from X before the square root or square replaced it, and was
        // not touched by any other key.
        EXPECT_EQ(calc.State().lastX, c.lastX);
        EXPECT_EQ(calc.State().inverse, c.invAfter);
        EXPECT_EQ(calc.Text(Box::Inverse), c.invAfter ? "Inv" : "");
        // Every row starts with entryFinished false, so this proves that each function key
        // finishes the entry.
        EXPECT_TRUE(calc.State().entryFinished);
        EXPECT_EQ(Display(), c.shown);
        if (c.label)
            EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{c.shown, c.label, false}}));
        else
            EXPECT_TRUE(Tape().empty());
    }
    // Checked once after all rows, so no row, including the e^x underflow to 0, may show a box or
    // leave an error.
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_FALSE(calc.State().error.has_value());
}

TEST_F(CalculatorTest, LogOfAThousandShowsThree) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1000; });
    Keys({"Log"});
    EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{"3.00", "Log", false}}));
}

// Inv stays on after the square, so the second Sqrt squares again: 3 to 9, then 9 to 81. LastX
// keeps 9, the operand of the last press.
TEST_F(CalculatorTest, SquareStaysOnSoItRepeats) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 3; });
    Keys({"Inv", "Sqrt", "Sqrt"});
    EXPECT_EQ(X(), 81);
    EXPECT_EQ(calc.State().lastX, 9);
    EXPECT_EQ(Tape().back(), (TapeRecord{"81.00", "Sqr", false}));
    EXPECT_TRUE(calc.State().inverse);
}

// With lift enabled, Pi pushes 7 into Y. PiValue is also compared to a 15-digit literal, so the
// pushed constant is that rounded value.
TEST_F(CalculatorTest, PiAndEPushAConstant) {
    Set(calc, [&](CalculatorState& s) {
        s.stack = {7, 0, 0, 0};
        s.liftEnabled = true;
    });
    Keys({"Pi"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{PiValue, 7, 0, 0}));
    EXPECT_EQ(X(), 3.14159265358979);
    EXPECT_EQ(Display(), "3.14");
    // Inv Pi pushes EValue and lifts Pi and 7; Inv stays on, and neither constant writes a tape
    // line.
    Keys({"Inv", "Pi"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{EValue, PiValue, 7, 0}));
    EXPECT_EQ(X(), 2.71828182845905);
    EXPECT_EQ(Display(), "2.72");
    EXPECT_TRUE(calc.State().inverse);
    EXPECT_TRUE(calc.State().entryFinished);
    EXPECT_TRUE(Tape().empty());
}

// X and Y of one failing press; Z and T are always 3 and 4.
struct FunctionFailureCase {
    const char* key;
    bool inv;
    double x;
    double y;
    MessageBoxCall box;     // empty text: no box
    const char* indicator;  // nullptr: no indicator
};

// Worked examples: 1/x of 1e-310 is not zero, but 1e310 is past the largest double; y^x with Y =
// -8 and X = 0.5 has no real result; Inv Log of 309 and Inv Ln of 1000 would overflow. Both of
// those last two are reported through the indicator, not a box.
TEST_F(CalculatorTest, FailedFunctionsReportAndChangeNothing) {
    const MessageBoxCall none{};
    const MessageBoxCall boxA{BoxA, ""};
    const MessageBoxCall boxB{"Division by Zero Error", "Math Error: Overflow"};
    const MessageBoxCall boxC{"Overflow Error", "Math Error: Overflow"};
    const FunctionFailureCase cases[] = {
        {"Sqrt", false, -4, 1, boxA, nullptr},
        {"Sqrt", true, 1e200, 1, boxA, nullptr},
        {"1/x", false, 0, 1, boxB, nullptr},
        {"1/x", false, 1e-310, 1, boxB, nullptr},
        {"y^x", false, 0.5, -8, boxC, nullptr},
        {"y^x", false, -1, 0, boxC, nullptr},
        {"y^x", false, 400, 10, boxC, nullptr},
        {"Log", false, 0, 1, none, "Log of Zero Error"},
        {"Log", false, -5, 1, none, "Log of Zero Error"},
        {"Log", true, 309, 1, none, "Log of Zero Error"},
        {"Ln", false, 0, 1, none, "Natural Log of Zero Error"},
        {"Ln", false, -5, 1, none, "Natural Log of Zero Error"},
        {"Ln", true, 1000, 1, none, "Natural Log of Zero Error"},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            s.stack = {c.x, c.y, 3, 4};
            s.lastX = 42;
            s.entryFinished = false;
            // The error and the typed message are reset so that the indicator from the previous
            // row cannot pass this row's check.
            s.error.reset();
            s.typed.message.reset();
        });
        if (calc.State().inverse != c.inv) Keys({"Inv"});
        shell.boxes.clear();
        Tape().clear();
        // Taken after the Inv press and before the function key, to prove that a failure leaves
        // the display as it was.
        const std::string shown = Display();
        Press(c.key);
        const std::string what = std::string(c.key) + " of " + GeneralText(c.x);
        SCOPED_TRACE(what);
        if (c.box.text.empty())
            EXPECT_TRUE(shell.boxes.empty());
        else
            EXPECT_EQ(shell.boxes, (std::vector<MessageBoxCall>{c.box}));
        // A failure either shows a box or sets the indicator, never both, and the Message box
        // reads Error only in the indicator rows.
        EXPECT_EQ(calc.State().error.has_value(), c.indicator != nullptr);
        EXPECT_EQ(calc.Text(Box::Message), c.indicator ? "Error" : "");
        EXPECT_EQ(calc.State().error.value_or(""), c.indicator ? c.indicator : "");
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{c.x, c.y, 3, 4}));
        // The square root key takes LastX before it computes.
        EXPECT_EQ(calc.State().lastX, std::string(c.key) == "Sqrt" ? c.x : 42);
        // Unlike a successful Log or Ln with Inv, a failure leaves Inv as it was.
        EXPECT_EQ(calc.State().inverse, c.inv);
        EXPECT_FALSE(calc.State().entryFinished);
        EXPECT_EQ(Display(), shown);
        EXPECT_TRUE(Tape().empty());
    }
}

// While Rcl waits for its register number, every function key, trigonometry included, leaves the
// stack, Inv and the "__" prompt alone.
TEST_F(CalculatorTest, FunctionKeysDoNothingWhileARecallWaits) {
    for (const char* key : {"Sqrt", "1/x", "y^x", "Log", "Ln", "Pi", "Sin", "Cos", "Tan"}) {
        for (const bool inv : {false, true}) {
            Set(calc, [&](CalculatorState& s) {
                s.stack = {0.5, 2, 3, 4};
                s.entry = DisplayText(s.stack[0], s.places);
            });
            if (calc.State().inverse != inv) Keys({"Inv"});
            Keys({"Rcl", key});
            EXPECT_EQ(calc.State().stack, (std::array<double, 4>{0.5, 2, 3, 4})) << key;
            EXPECT_EQ(calc.State().inverse, inv) << key;
            EXPECT_EQ(Display(), "__") << key;
            EXPECT_EQ(calc.State().pending, PendingRegister::Recall) << key;
            // Ce takes back the Rcl, so the next key and Inv combination starts without a pending
            // register.
            Keys({"Ce"});
        }
    }
    EXPECT_TRUE(Tape().empty());
    EXPECT_TRUE(shell.boxes.empty());
}

}  // namespace
}  // namespace kelvo::test
