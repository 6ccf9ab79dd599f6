// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creation and start-up of the calculator, its registers as a table, and its
// two ways of reporting a failure.
#include "engine/calculator.h"

#include "engine/number_text.h"

#include <utility>

namespace kelvo {

Calculator::Calculator(CalculatorShell& shell) : shell_(shell) {
    registerNames_.fill(RegisterEntry{}.name);
}

void Calculator::Start() {
    // Nothing before the start can be undone.
    history_.Clear();
    historyMoved_ = true;
    state_.pending = PendingRegister::None;
    state_.memory = 0;
    state_.typed.message.reset();
    ShowX();
    state_.entryFinished = true;
}

RegisterTable Calculator::Registers() const {
    RegisterTable table;
    for (std::size_t i = 0; i < RegisterCount; ++i) table[i] = {registerNames_[i], state_.registers[i]};
    return table;
}

void Calculator::TakeInRegisters(const RegisterTable& registers) {
    for (std::size_t i = 0; i < RegisterCount; ++i) {
        registerNames_[i] = registers[i].name;
        state_.registers[i] = registers[i].value;
    }
}

double Calculator::XAsShown() const { return StrictValue(state_.entry).value_or(0); }

void Calculator::ShowErrorIndicator(const std::string& detail) {
    state_.error = detail;
    state_.typed.message.reset();
}

void Calculator::AddTapeEntry(const std::string& number, const std::string& label, bool underlined) {
    result_.tape.push_back(MakeTapeEntry(number, label, underlined));
}

// What the key printed so far goes with the box, so it is on the tape while
// the box waits for the user.
void Calculator::ShowMessageBox(const std::string& text, const std::string& title) {
    shell_.MessageBox(text, title, std::exchange(result_.tape, {}));
}

void Calculator::CloseRegisterPrompt() {
    state_.pending = PendingRegister::None;
    state_.prompt.clear();
    state_.typed.message.reset();
    ShowX();
    state_.entryFinished = true;
}

void Calculator::EndPendingRegister() {
    if (RegisterPending()) CloseRegisterPrompt();
}

}  // namespace kelvo
