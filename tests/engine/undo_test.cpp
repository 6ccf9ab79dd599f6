// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each key's effect on everything the engine keeps is taken
// back to exactly what a calculator that never pressed the key holds, and
// redone to exactly what one that pressed it holds.
#include "tests/support/recording_shell.h"

#include <functional>

namespace kelvo::test {
namespace {

// Everything a key may change that an undo puts back.
CalculatorState Kept(const Calculator& c) { return c.State(); }

// A calculator with X = 4 over Y = 8 and something in every store.
struct Session {
    RecordingShell shell;
    Calculator calc{shell};

    explicit Session(std::initializer_list<const char*> keys) {
        StartWithEveryStoreFilled(calc);
        Set(calc, [](CalculatorState& s) { s.statistics = {10, 2, 5}; });
        shell.clipboard = "2.5";
        for (const char* key : keys) Press(FindKeyWithLegend(key)->handler);
    }
    // A step as the window runs it, its tape entries printed.
    KeyResult Press(const std::function<void(Calculator&)>& step) {
        KeyResult result = calc.Press(step);
        shell.Print(result.tape);
        return result;
    }
};

struct Case {
    std::initializer_list<const char*> before;  // pressed first, each a step of its own
    std::function<void(Calculator&)> step;
    const char* what;                           // what the step changes
};

std::function<void(Calculator&)> Key(const char* legend) { return FindKeyWithLegend(legend)->handler; }

TEST(Undo, TakesEachKeyBackAndRedoesIt) {
    const Case cases[] = {
        {{"1", "2"}, Key("7"), "the entry in progress"},
        {{}, Key("Enter"), "the stack, the lift"},
        {{}, Key("+"), "X, Y, Last X"},
        {{"Inv"}, Key("Sqrt"), "X, Last X, Inv"},
        {{}, Key("Inv"), "Inv and its box"},
        {{}, Key("Sto"), "the pending Sto and the prompt"},
        {{"Sto", "1"}, Key("2"), "register 12"},
        {{"Sto", "+", "4"}, Key("2"), "register 42 by storage arithmetic"},
        {{"Rcl", "0"}, Key("5"), "X from register 05, the name box"},
        {{}, Key("ClrReg"), "every register"},
        {{}, Key("M+"), "the memory"},
        {{}, Key("MC"), "the memory"},
        {{}, Key("Sigma+"), "the statistics"},
        {{}, Key("Sigma-"), "the statistics"},
        {{}, Key("Angle"), "the angle mode and X"},
        {{}, Key("InCm"), "the length unit and X"},
        {{}, Key("MiKm"), "the distance unit and X"},
        {{"0"}, Key("/"), "the error indicator"},
        {{"0", "/"}, Key("Ce"), "the error indicator cleared"},
        {{}, Key("CStk"), "the whole stack"},
        {{}, Key("R"), "the stack rolled"},
        {{}, Key("Paste"), "X from the clipboard"},
        {{}, [](Calculator& c) { c.SetDecimalPlacesText("5"); }, "the decimal places typed"},
        {{}, [](Calculator& c) { c.SetDecimalPlaces(0); }, "the decimal places scrolled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session never(c.before);
        Session pressed(c.before);
        c.step(pressed.calc);
        ASSERT_NE(Kept(pressed.calc), Kept(never.calc)) << "the step changes nothing";

        Session undone(c.before);
        undone.Press(c.step);
        EXPECT_EQ(undone.Press(Key("Undo")).completed, Completed::Undo);
        EXPECT_EQ(Kept(undone.calc), Kept(never.calc));
        ASSERT_FALSE(undone.shell.tape.empty());
        EXPECT_EQ(undone.shell.tape.back(), (TapeRecord{undone.calc.Text(Box::Display), "Undo", false}));
        EXPECT_EQ(undone.Press(Key("Redo")).completed, Completed::Redo);
        EXPECT_EQ(Kept(undone.calc), Kept(pressed.calc));
        EXPECT_EQ(undone.shell.tape.back(), (TapeRecord{undone.calc.Text(Box::Display), "Redo", false}));
    }
}

TEST(Undo, GoesBackStepByStepAsFarAsItsDepth) {
    Session s({});
    const auto start = Kept(s.calc);
    std::vector<decltype(Kept(s.calc))> states;
    for (int i = 0; i < 60; ++i) {
        states.push_back(Kept(s.calc));
        s.calc.Press(Key(i % 2 ? "Sigma+" : "9"));
    }
    for (int i = 59; i >= 10; --i) {
        s.calc.Undo();
        ASSERT_EQ(Kept(s.calc), states[std::size_t(i)]) << "undo " << 60 - i;
    }
    // The fifty-first step back is gone; undo then changes nothing, prints
    // nothing and says there was nothing.
    const std::size_t tape = Tape(s.calc, s.shell).size();
    EXPECT_EQ(s.Press(Key("Undo")).completed, Completed::NothingToUndo);
    EXPECT_EQ(Kept(s.calc), states[10]);
    EXPECT_NE(Kept(s.calc), start);
    EXPECT_EQ(Tape(s.calc, s.shell).size(), tape);
}

TEST(Undo, ANewStepEndsTheRedoAndAStepThatChangesNothingIsNoStep) {
    Session s({"Sto"});
    s.calc.Press(Key("Sin"));  // ignored while a Sto waits
    s.calc.Undo();
    EXPECT_NE(s.calc.State().pending, PendingRegister::Store) << "the undo took back the Sin instead of the Sto";

    s.calc.Press(Key("5"));
    s.calc.Undo();
    s.calc.Press(Key("6"));
    const auto six = Kept(s.calc);
    EXPECT_EQ(s.Press(Key("Redo")).completed, Completed::NothingToRedo);
    EXPECT_EQ(Kept(s.calc), six);
}

// Another calculator's change, taken in from the register file between the
// step and its undo (as the window does before every key).
void OtherCalculator(Calculator& calc, const std::function<void(RegisterTable&)>& change) {
    RegisterTable registers = calc.Registers();
    change(registers);
    calc.TakeInRegisters(registers);
}

// Undo and redo put back only the register fields their step changed, and
// only where a field still holds what the step left; what another calculator
// changed meanwhile stays, in that register and in every other. Each put-back
// goes to the file as a condition its keeper checks again under the lock.
TEST(Undo, PutsBackOnlyWhatItsOwnStepLeft) {
    const std::string rent = "Rent" + std::string(16, ' ');
    const struct {
        const char* what;
        std::function<void(Calculator&)> step;
        std::function<void(RegisterTable&)> other;
        double undone, redone;  // register 12 after the undo, then the redo
        std::size_t putBacks;   // operations each of them sends to the file
    } rows[] = {
        {"a store, nothing else", Key("2"), [](RegisterTable&) {}, 7, 4, 1},
        {"a store, the other's store into register 20", Key("2"), [](RegisterTable& t) { t[20].value = 42; }, 7, 4, 1},
        {"a store, the other's store into the same register", Key("2"), [](RegisterTable& t) { t[12].value = 99; }, 99,
         99, 1},
        {"a rename of register 12 by the other", Key("2"), [&](RegisterTable& t) { t[12].name = rent; }, 7, 4, 1},
        {"a recall: no register to put back", [](Calculator& c) { c.RecallRegisterByNumber(12); },
         [](RegisterTable& t) { t[12].value = 99; }, 99, 99, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Session s({"Sto", "1"});
        s.calc.Press(row.step);
        OtherCalculator(s.calc, row.other);
        const RegisterTable taken = s.calc.Registers();
        TakeResult(s.calc).registerChanges;
        s.calc.Undo();
        EXPECT_EQ(s.calc.Registers()[12].value, row.undone);
        EXPECT_EQ(s.calc.Registers()[12].name, taken[12].name);
        EXPECT_EQ(s.calc.Registers()[20].value, taken[20].value);
        EXPECT_EQ(TakeResult(s.calc).registerChanges.size(), row.putBacks);
        s.calc.Redo();
        EXPECT_EQ(s.calc.Registers()[12].value, row.redone);
        EXPECT_EQ(s.calc.Registers()[20].value, taken[20].value);
        const std::vector<RegisterOperation> redone = TakeResult(s.calc).registerChanges;
        ASSERT_EQ(redone.size(), row.putBacks);
        for (const RegisterOperation& operation : redone) {
            EXPECT_EQ(operation.kind, RegisterOperation::Kind::PutBackValue);
            EXPECT_EQ(operation.number, 12);
            EXPECT_EQ(operation.expectedValue, 7);
            EXPECT_EQ(operation.value, 4);
        }
    }
}

// A rename is a step: its undo puts the old name back where the name is
// still the one it gave, and never touches the value.
TEST(Undo, PutsBackANameItsStepGave) {
    Session s({});
    const std::string old = s.calc.RegisterName(3);
    s.calc.Press([](Calculator& c) { c.RenameRegister(3, "Rent"); });
    TakeResult(s.calc).registerChanges;
    s.calc.Undo();
    EXPECT_EQ(s.calc.RegisterName(3), old);
    const std::vector<RegisterOperation> changes = TakeResult(s.calc).registerChanges;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, RegisterOperation::Kind::PutBackName);
    EXPECT_EQ(changes[0].expectedName, "Rent" + std::string(16, ' '));
    EXPECT_EQ(changes[0].name, old);
}

TEST(Undo, NothingBeforeTheStartCanBeUndone) {
    Session s({"5"});
    s.calc.Press([](Calculator& c) { c.Start(); });
    const auto loaded = Kept(s.calc);
    s.calc.Undo();
    EXPECT_EQ(Kept(s.calc), loaded);
}

}  // namespace
}  // namespace kelvo::test
