// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CalculatorShell that records what the engine asks of the world, and a
// fixture that starts a calculator on it the way the main window does.
#pragma once

#include "engine/calculator.h"
#include "engine/key_table.h"
#include "engine/math_constants.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kelvo::test {

// What a tape entry says; its layout has tests of its own.
struct TapeRecord {
    std::string number;
    std::string label;
    bool underlined = false;
    bool operator==(const TapeRecord&) const = default;
};

struct MessageBoxCall {
    std::string text;
    std::string title;
    bool operator==(const MessageBoxCall&) const = default;
};

class RecordingShell : public CalculatorShell {
public:
    void MessageBox(const std::string& text, const std::string& title,
                    const std::vector<TapeEntry>& printedBefore) override {
        Print(printedBefore);
        boxes.push_back({text, title});
    }
    void Beep() override { ++beeps; }
    void DigitSoundRequest() override { ++digitSounds; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }

    void Print(const std::vector<TapeEntry>& entries) {
        for (const TapeEntry& entry : entries) tape.push_back({entry.number, entry.label, entry.underlined});
    }

    std::vector<TapeRecord> tape;  // what the calculator printed, as far as Tape() took it
    std::vector<MessageBoxCall> boxes;
    int beeps = 0;
    int digitSounds = 0;
    std::string clipboard;
};

// What the keys a test called directly did since the last look: an empty
// step hands it over as the result of a key.
inline KeyResult TakeResult(Calculator& calc) {
    return calc.Press([](Calculator&) {});
}

// The tape so far: what the calculator printed since the last look is taken
// from it, as the window takes it after each key, and kept in the shell.
inline std::vector<TapeRecord>& Tape(Calculator& calc, RecordingShell& shell) {
    shell.Print(TakeResult(calc).tape);
    return shell.tape;
}

// What the stack window (X, Y, Z, T, Last X) and the statistics window
// (total, count, mean) show for the calculator's state.
inline std::vector<std::string> StackLabels(const Calculator& calc) {
    const auto texts = StackTexts(calc.State());
    return {texts.begin(), texts.end()};
}
inline std::vector<std::string> StatisticsLabels(const Calculator& calc) {
    const auto texts = StatisticsTexts(calc.State());
    return {texts.begin(), texts.end()};
}

// Changes the calculator's state as earlier keys could have left it, for a
// test that begins in the middle of a session.
inline void Set(Calculator& calc, const std::function<void(CalculatorState&)>& change) {
    CalculatorState state = calc.State();
    change(state);
    calc.Restore(state);
}

// A calculator started at two decimal places with X = 4 over Y = 8 as a
// finished number, and something in the stores a key might change or clear:
// Last X 3, memory 5, 7 in every register.
inline void StartWithEveryStoreFilled(Calculator& calc) {
    calc.SetDecimalPlacesText("2");
    calc.Start();
    Set(calc, [](CalculatorState& s) {
        s.stack = {4, 8, 0, 0};
        s.lastX = 3;
        s.memory = 5;
        s.registers.fill(7);
        s.liftEnabled = true;
        s.entryFinished = true;
        s.entry = DisplayText(s.stack[0], s.places);
    });
}

// Names a register as the register file would (20 bytes of its code page).
inline void SetRegisterName(Calculator& calc, int number, const std::string& name) {
    RegisterTable registers = calc.Registers();
    registers[static_cast<std::size_t>(number)].name = name;
    calc.TakeInRegisters(registers);
}

// A calculator just after start-up at two decimal places, with no register
// file in reach (the fixture runs where no CalcRegs.CARE exists).
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest() : calc(shell) {
        calc.SetDecimalPlacesText("2");
        calc.Start();
    }

    // Presses keys by their legends in the key table: digits, A-F, ".",
    // "+/-", "Enter", "1/x", "Sigma+", and the boxes "Angle", "InCm", ...
    void Keys(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) Press(key);
    }
    void Press(const std::string& key);

    double X() const { return calc.State().stack[0]; }
    double Y() const { return calc.State().stack[1]; }
    double Z() const { return calc.State().stack[2]; }
    double T() const { return calc.State().stack[3]; }
    std::string Display() const { return calc.Text(Box::Display); }
    std::vector<TapeRecord>& Tape() { return test::Tape(calc, shell); }
    std::vector<std::string> StackLabels() const { return test::StackLabels(calc); }
    std::vector<std::string> StatisticsLabels() const { return test::StatisticsLabels(calc); }

    RecordingShell shell;
    Calculator calc;
};

inline void CalculatorTest::Press(const std::string& key) {
    const KeyRow* row = FindKeyWithLegend(key);
    if (!row || !row->handler) {
        ADD_FAILURE() << "unknown key " << key;
        return;
    }
    row->handler(calc);
}

}  // namespace kelvo::test
