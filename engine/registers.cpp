// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sto and Rcl with their register-number prompt, storage arithmetic, ClrReg,
// and the memory keys M+, MR and MC.
#include "engine/calculator.h"

#include "engine/codepage.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kelvo {

// Sto and Rcl write over the message box; an error it showed is gone with
// its text, so the next Ce clears X again instead of an empty message.
void Calculator::ShowPendingOperation(const std::string& name) {
    MsgWin1.Text = name;
    MsgWin1.ToolTipText = "";
    ErrorShown = false;
}

void Calculator::Store() {
    if (RegisterPending()) return;
    ShowPendingOperation("Sto");
    StoOperand = Stack[0];
    DisplayLeftAligned = true;
    DisplayWin.Text = "__";
    StoMode = true;
}

void Calculator::StoreRegister() {
    using Kind = RegisterChange::Kind;
    DisplayLeftAligned = false;
    RegisterEntry& target = Registers[static_cast<std::size_t>(RegNumber)];
    const std::string& operation = MsgWin1.Text;
    std::optional<RegisterChange> change = RegisterChange{RegNumber, Kind::Set, StoOperand, {}};
    double value = target.Value;
    if (operation == "Sto") {
        value = LeadingValue(GeneralText(StoOperand));  // X as its 15-digit text
        change->operand = value;
    } else if (operation == "St+") {
        value = target.Value + StoOperand;
        change->kind = Kind::Add;
    } else if (operation == "St-") {
        value = target.Value - StoOperand;
        change->kind = Kind::Subtract;
    } else if (operation == "St*") {
        value = target.Value * StoOperand;
        change->kind = Kind::Multiply;
    } else if (operation == "St/") {
        value = target.Value / StoOperand;
        change->kind = Kind::Divide;
    } else {
        change.reset();
    }

    if (std::isfinite(value)) {
        target.Value = value;
        if (change) registerChanges_.push_back(*change);
        ++RegisterOperationsDone;
    } else if (operation == "St/" && StoOperand == 0)
        ShowMathError("Division by Zero Error", MathErrorTitle);
    else
        ShowOverflowError();

    RefreshDisplay();
    NewEntry = true;
    StoMode = false;
    MsgWin1.Text = "";
}

void Calculator::Recall() {
    if (RegisterPending()) return;
    ShowPendingOperation("Rcl");
    // X becomes the value as displayed; a display without a number reads as 0.
    Stack[0] = StrictValue(DisplayWin.Text).value_or(0);
    ShowStack();
    DisplayLeftAligned = true;
    DisplayWin.Text = "__";
    RclMode = true;
}

void Calculator::RecallRegister() {
    DisplayLeftAligned = false;
    StackLift();
    const RegisterEntry& source = Registers[static_cast<std::size_t>(RegNumber)];
    Stack[0] = source.Value;
    RegNameTxt.Text = RegisterNameForDisplay(source.Name);
    ++RegisterOperationsDone;
    RefreshDisplay();
    NewEntry = true;
    MsgWin1.Text = "";
    RclMode = false;
}

void Calculator::ClearRegisters() {
    for (std::size_t number = 0; number < Registers.size(); ++number) {
        Registers[number].Value = 0;
        registerChanges_.push_back({static_cast<int>(number), RegisterChange::Kind::Set, 0, {}});
    }
}

void Calculator::MemoryAdd() {
    if (RegisterPending()) return;
    std::string shown = DisplayWin.Text;
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    const double sum = MemoryValue + LeadingValue(shown);
    if (!std::isfinite(sum)) {
        ShowOverflowError();
        return;
    }
    MemoryValue = sum;
}

void Calculator::MemoryRecall() {
    if (RegisterPending()) return;
    StackLift();
    Stack[0] = MemoryValue;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::MemoryClear() {
    if (RegisterPending()) return;
    MemoryValue = 0;
}

std::vector<RegisterChange> Calculator::TakeRegisterChanges() { return std::exchange(registerChanges_, {}); }

}  // namespace kelvo
