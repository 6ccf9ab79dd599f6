// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sto and Rcl with storage arithmetic, the name shown on recall, ClrReg, and
// the memory keys M+, MR and MC.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// Sto rounds to fifteen significant digits, so 1/3 stores as 0.333333333333333. Sto + adds the
// full-precision X, so the register ends as the rounded third plus an exact third.
TEST_F(CalculatorTest, StoreKeepsFifteenDigitsStorePlusFullPrecision) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1.0 / 3; });
    Keys({"Sto", "0", "7"});
    EXPECT_EQ(calc.Registers()[7].value, 0.333333333333333);
    Keys({"Sto", "+", "0", "7"});
    EXPECT_EQ(calc.Registers()[7].value, 0.333333333333333 + 1.0 / 3);
}

struct StorageCase {
    std::vector<std::string> keys;
    // For example, Sto + gives 10 + 4 = 14, Sto - gives 10 - 4 = 6 and Sto / gives 10 / 4 = 2.5.
    double expected;  // register 42 held 10, X is 4
    RegisterOperation::Kind change;  // what the file is told
};

// The operator may come before or between the two register digits, and the last one pressed wins:
// "+" then "-" subtracts. The change sent always carries X (4), not the result. The stack, Last X
// and the display stay as they were.
TEST_F(CalculatorTest, StorageArithmeticTakesTheLastOperatorPressed) {
    const StorageCase cases[] = {
        {{"Sto", "4", "2"}, 4, RegisterOperation::Kind::SetValue},
        {{"Sto", "+", "4", "2"}, 14, RegisterOperation::Kind::Add},
        {{"Sto", "4", "+", "2"}, 14, RegisterOperation::Kind::Add},
        {{"Sto", "+", "-", "4", "2"}, 6, RegisterOperation::Kind::Subtract},
        {{"Sto", "*", "4", "2"}, 40, RegisterOperation::Kind::Multiply},
        {{"Sto", "/", "4", "2"}, 2.5, RegisterOperation::Kind::Divide},
    };
    for (const auto& c : cases) {
        // Each case resets register 42, because the previous case changed it.
        Set(calc, [&](CalculatorState& s) { s.registers[42] = 10; });
        TakeResult(calc);
        Set(calc, [&](CalculatorState& s) {
            s.stack = {4, 5, 6, 7};
            // Last X is set to 42 to show that Sto leaves it alone. The unfinished entry is there
            // to check that Sto finishes it.
            s.lastX = 42;
            s.entryFinished = false;
        });
        for (const std::string& key : c.keys) Press(key);
        // The trace is set after the keys, so it labels only the checks.
        const std::string what = c.keys[1] + c.keys[2];
        SCOPED_TRACE(what);
        EXPECT_EQ(calc.Registers()[42].value, c.expected);
        const std::vector<RegisterOperation> changes = TakeResult(calc).registerChanges;
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].number, 42);
        EXPECT_EQ(changes[0].kind, c.change);
        EXPECT_EQ(changes[0].value, 4);
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{4, 5, 6, 7}));
        EXPECT_EQ(calc.State().lastX, 42);
        EXPECT_NE(calc.State().pending, PendingRegister::Store);
        EXPECT_EQ(calc.Text(Box::Message), "");
        EXPECT_EQ(Display(), "4.00");
        EXPECT_TRUE(calc.State().entryFinished);
    }
    // No storage writes to the tape or opens a message box.
    EXPECT_TRUE(Tape().empty());
    EXPECT_TRUE(shell.boxes.empty());
}

// While Sto waits, "*" and then "+" only pick the operation: the message shows the last one as
// "St+", and "__" waits for the register digits.
TEST_F(CalculatorTest, OperatorsDuringStoOnlyChooseTheOperation) {
    Set(calc, [&](CalculatorState& s) { s.stack = {4, 5, 6, 7}; });
    Keys({"Sto", "*", "+"});
    EXPECT_EQ(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(calc.Text(Box::Message), "St+");
    EXPECT_EQ(Display(), "__");
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{4, 5, 6, 7}));
    EXPECT_EQ(calc.State().lastX, 0);
    EXPECT_TRUE(Tape().empty());
}

struct StorageFailureCase {
    const char* operation;
    double stored;
    double x;
    const char* text;
};

// Each failure opens one box with the title "Math Error: Overflow", division by zero included. For
// example, 1e300 / 1e-300 = 1e600 and 1.7e308 + 1.7e308 both go past the largest double. The
// register keeps its value, no change is sent, the Sto ends, and the display shows X as before.
TEST_F(CalculatorTest, FailedStorageArithmeticKeepsTheRegisterAndEndsTheSto) {
    const StorageFailureCase cases[] = {
        {"/", 5, 0, "Division by Zero Error"},
        {"/", 0, 0, "Division by Zero Error"},
        {"/", 1e300, 1e-300, "Overflow Error"},
        {"+", 1.7e308, 1.7e308, "Overflow Error"},
        {"-", -1.7e308, 1.7e308, "Overflow Error"},
        {"*", 1e200, 1e200, "Overflow Error"},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            s.registers[3] = c.stored;
            s.stack = {c.x, 1, 2, 3};
            // The entry is set so the display shows X before Sto, and that text is compared
            // afterwards.
            s.entry = DisplayText(s.stack[0], s.places);
        });
        const std::string shown = Display();
        // The boxes are cleared so that each case expects exactly one box of its own.
        shell.boxes.clear();
        Keys({"Sto"});
        Press(c.operation);
        Keys({"0", "3"});
        const std::string what = c.operation + GeneralText(c.stored);
        SCOPED_TRACE(what);
        EXPECT_EQ(shell.boxes, (std::vector<MessageBoxCall>{{c.text, "Math Error: Overflow"}}));
        EXPECT_EQ(calc.Registers()[3].value, c.stored);
        EXPECT_TRUE(TakeResult(calc).registerChanges.empty());
        EXPECT_NE(calc.State().pending, PendingRegister::Store);
        EXPECT_EQ(calc.Text(Box::Message), "");
        EXPECT_FALSE(calc.RegisterPending());
        EXPECT_EQ(Display(), shown);
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{c.x, 1, 2, 3}));
    }
}

// The error word is overwritten by "Sto"/"Rcl"; once the register key is done
// the first Ce must act on X, not on a message that is no longer there.
TEST_F(CalculatorTest, StoOrRclOverAnErrorLeavesNoHiddenError) {
    // "0" then "/" divides by zero and sets an error. Sto or Rcl into register 01 replaces the
    // error word. "5" starts a new entry, and Ce must clear it to 0.00 with no error left behind.
    for (const char* key : {"Sto", "Rcl"}) {
        Keys({"0", "/"});
        ASSERT_TRUE(calc.State().error.has_value());
        Keys({key, "0", "1", "5", "Ce"});
        EXPECT_EQ(calc.State().error.value_or(""), "") << key;
        EXPECT_EQ(X(), 0) << key;
        EXPECT_EQ(Display(), "0.00") << key;
    }
}

// X shows at two places as "1,234.57", and the recall lifts that displayed value. So Y becomes
// 1234.57, not 1234.5678.
TEST_F(CalculatorTest, RecallTakesXAsDisplayedBeforeTheLift) {
    Set(calc, [&](CalculatorState& s) {
        s.registers[5] = 9;
        s.stack = {1234.5678, 7, 8, 6};
        s.liftEnabled = true;
        s.entry = DisplayText(s.stack[0], s.places);
    });
    EXPECT_EQ(Display(), "1,234.57");
    Keys({"Rcl"});
    EXPECT_EQ(calc.Text(Box::Message), "Rcl");
    EXPECT_EQ(Display(), "__");
    Keys({"0", "5"});
    // The whole stack lifts: Z goes into T, T's old value is gone.
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{9, 1234.57, 7, 8}));
    EXPECT_TRUE(TakeResult(calc).registerChanges.empty());
    EXPECT_EQ(Display(), "9.00");
    EXPECT_EQ(calc.Text(Box::Message), "");
    EXPECT_NE(calc.State().pending, PendingRegister::Recall);
    EXPECT_TRUE(calc.State().entryFinished);
}

// Even with lift enabled beforehand, a recall right after Sigma+ replaces X (4 becomes 9), and Y,
// Z and T stay as they were.
TEST_F(CalculatorTest, RecallRightAfterSigmaPlusOverwritesX) {
    Set(calc, [&](CalculatorState& s) {
        s.registers[5] = 9;
        s.stack = {4, 3, 2, 1};
        s.liftEnabled = true;
    });
    Keys({"Sigma+", "Rcl", "0", "5"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{9, 3, 2, 1}));
}

TEST_F(CalculatorTest, NameBoxShowsTheRecalledRegistersName) {
    // The bytes E9 and 80 are expected to decode to é and €, with the trailing blanks trimmed.
    SetRegisterName(calc, 5, "Caf\xE9 \x80" + std::string(14, ' '));
    Keys({"Rcl"});
    EXPECT_EQ(calc.Text(Box::RegisterName), "");
    Keys({"0", "5"});
    EXPECT_EQ(calc.Text(Box::RegisterName), "Caf\u00E9 \u20AC");
    Keys({"Rcl", "0", "6"});  // a name never loaded
    EXPECT_EQ(calc.Text(Box::RegisterName), "");
}

// Every byte from 0x80 to 0x9F means something else in the code page than
// in Latin-1; the five it leaves undefined show as the replacement character.
TEST_F(CalculatorTest, NameBoxDecodesEveryByteWhereTheCodePageDiffersFromLatin1) {
    // Four blanks pad each run of sixteen bytes out to twenty.
    const std::string blanks(4, ' ');
    SetRegisterName(calc, 5, "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F" + blanks);
    SetRegisterName(calc, 6, "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F" + blanks);
    Keys({"Rcl", "0", "5"});
    EXPECT_EQ(calc.Text(Box::RegisterName), "€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD");
    Keys({"Rcl", "0", "6"});
    EXPECT_EQ(calc.Text(Box::RegisterName), "\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ");
}

// ClrReg, pressed while Sto waits, sets every value to 0, keeps the names and leaves the Sto
// pending. Then "1" "2" stores X (6) into register 12.
TEST_F(CalculatorTest, ClrRegZeroesValuesKeepsNamesAndThePendingSto) {
    SetRegisterName(calc, 8, "Rent" + std::string(16, ' '));
    Set(calc, [&](CalculatorState& s) {
        s.registers.fill(3);
        s.stack[0] = 6;
    });
    Keys({"Sto", "ClrReg"});
    EXPECT_EQ(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(Display(), "__");
    EXPECT_EQ(calc.Registers()[8].name, "Rent" + std::string(16, ' '));
    for (const auto& entry : calc.Registers()) EXPECT_EQ(entry.value, 0);
    // One operation, so another calculator's registers named meanwhile keep
    // their names, and only values are cleared.
    const std::vector<RegisterOperation> changes = TakeResult(calc).registerChanges;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, RegisterOperation::Kind::ClearValues);
    Keys({"1", "2"});
    EXPECT_EQ(calc.Registers()[12].value, 6);
}

// Enter copies 1234 into Y. Each M+ adds the displayed 1234 to memory, giving 2468, and does not
// touch the stack. MR lifts the memory into X. After MC, MR gives 0 and lifts 2468 into Y.
TEST_F(CalculatorTest, MemoryAddsTheDisplayedNumberAndRecallsIt) {
    Set(calc, [&](CalculatorState& s) { s.liftEnabled = true; });
    Keys({"1", "2", "3", "4", "Enter"});
    EXPECT_EQ(Display(), "1,234.00");
    Keys({"M+", "M+"});
    EXPECT_EQ(calc.State().memory, 2468);
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{1234, 1234, 0, 0}));
    Keys({"MR"});
    EXPECT_EQ(calc.State().stack, (std::array<double, 4>{2468, 1234, 1234, 0}));
    EXPECT_TRUE(calc.State().entryFinished);
    Keys({"MC", "MR"});
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 2468);
}

}  // namespace
}  // namespace kelvo::test
