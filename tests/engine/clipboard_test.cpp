// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and Paste of X: the text copied, and a paste that acts as a recall.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// Copy writes X with at most 15 significant digits and no grouping. 10000000 squared twice gives
// 1e28, which is copied in exponent form as "1E+28". The display is left unchanged.
TEST_F(CalculatorTest, CopyPutsXInFullWithoutGrouping) {
    struct Case {
        std::initializer_list<std::string> keys;
        std::string copied;
    };
    const Case cases[] = {
        {{"1", "Enter", "3", "/"}, "0.333333333333333"},
        {{"1", "2", "3", "4", "5", ".", "6"}, "12345.6"},
        {{"2", "+/-", "Enter", "1", "0", "0", "0", "0", "0", "*"}, "-200000"},
        {{"1", "0", "0", "0", "0", "0", "0", "0", "Enter", "*", "Enter", "*"}, "1E+28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied);
        // Clearing the stack lets each key sequence start from zeros.
        calc.ClearStack();
        Keys(c.keys);
        const std::string displayBefore = Display();
        Keys({"Copy"});
        EXPECT_EQ(shell.clipboard, c.copied);
        EXPECT_EQ(Display(), displayBefore);
    }
}

// Surrounding spaces, group separators and an exponent are accepted, so " -1,234.5e2 " reads as
// -123450. It lifts the stack like a recall: 8 moves to Y and 7 to Z. The paste writes no tape
// line, and it finishes the entry.
TEST_F(CalculatorTest, PasteEntersTheNumberAsARecallDoes) {
    Keys({"7", "Enter", "8"});
    shell.clipboard = " -1,234.5e2 ";
    Keys({"Paste"});
    EXPECT_EQ(X(), -123450);
    EXPECT_EQ(Y(), 8);
    EXPECT_EQ(Z(), 7);
    EXPECT_EQ(Display(), "-123,450.00");
    EXPECT_EQ(StackLabels().front(), "-123450");
    EXPECT_EQ(shell.beeps, 0);
    EXPECT_TRUE(Tape().size() == 1);  // the Enter only
    Keys({"5"});                            // the next digit starts a new number
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), -123450);
}

// After Sigma+, a paste overwrites X without a lift, so Y keeps its value.
TEST_F(CalculatorTest, PasteAfterSigmaPlusOverwritesXLikeRcl) {
    Keys({"4", "Sigma+"});
    const double y = Y();
    shell.clipboard = "9";
    Keys({"Paste"});
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(Y(), y);
}

// Each refused text beeps once and leaves the stack, the display and the labels alone. The texts
// include exponents beyond the double range and a megabyte of digits.
TEST_F(CalculatorTest, RefusedPasteBeepsAndChangesNothing) {
    const std::string refused[] = {"abc", "1 2", "", "1,2", "1e999", "1e-400", std::string(1 << 20, '5')};
    Keys({"1", "Enter", "2", "Enter", "3"});
    const auto stack = calc.State().stack;
    const auto labels = StackLabels();
    int beeps = 0;
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 10));
        shell.clipboard = text;
        Keys({"Paste"});
        EXPECT_EQ(shell.beeps, ++beeps);
        EXPECT_EQ(calc.State().stack, stack);
        EXPECT_EQ(Display(), "3");
        EXPECT_EQ(StackLabels(), labels);
    }
    // The keyed "3" is still open, so 4 appends and gives 34.
    Keys({"4"});  // the entry goes on where it was
    EXPECT_EQ(X(), 34);
}

// With one register digit keyed, the refused paste keeps the prompt, and the next digit 2
// completes register 42, which stores 6.
TEST_F(CalculatorTest, RefusedPasteLeavesAPendingStoWaiting) {
    Keys({"6", "Sto", "4"});
    shell.clipboard = "x";
    Keys({"Paste"});
    EXPECT_EQ(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(Display(), "4_");
    Keys({"2"});
    EXPECT_EQ(calc.Registers()[42].value, 6);
}

}  // namespace
}  // namespace kelvo::test
