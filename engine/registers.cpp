// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sto and Rcl with their register-number prompt, storage arithmetic, ClrReg,
// and the memory keys M+, MR and MC.
#include "engine/calculator.h"

#include "engine/codepage.h"
#include "engine/number_text.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kelvo {

// Sto and Rcl write over the message box; an error it showed is gone with
// its text, so the next Ce clears X again instead of an empty message.
void Calculator::StartPending(PendingRegister pending) {
    state_.pending = pending;
    state_.storeOperation = StoreOperation::Set;
    state_.typed.message.reset();
    state_.error.reset();
    state_.prompt = "__";
}

void Calculator::Store() {
    if (RegisterPending()) return;
    StartPending(PendingRegister::Store);
    state_.storeOperand = X();
}

void Calculator::CompleteStore() {
    using Kind = RegisterOperation::Kind;
    const int number = state_.registerNumber;
    double& target = state_.registers[static_cast<std::size_t>(number)];
    const double operand = state_.storeOperand;
    std::optional<RegisterOperation> operation =
        RegisterOperation{.kind = Kind::SetValue, .number = number, .value = operand};
    double value = target;
    switch (state_.storeOperation) {
    case StoreOperation::Set:
        value = LeadingValue(GeneralText(operand));  // X as its 15-digit text
        operation->value = value;
        break;
    case StoreOperation::Add:
        value = target + operand;
        operation->kind = Kind::Add;
        break;
    case StoreOperation::Subtract:
        value = target - operand;
        operation->kind = Kind::Subtract;
        break;
    case StoreOperation::Multiply:
        value = target * operand;
        operation->kind = Kind::Multiply;
        break;
    case StoreOperation::Divide:
        value = target / operand;
        operation->kind = Kind::Divide;
        break;
    case StoreOperation::Unnamed: operation.reset(); break;
    }

    if (std::isfinite(value)) {
        target = value;
        if (operation) {
            result_.registerChanges.push_back(*operation);
            result_.completed = Completed::Store;
            result_.storeOperation = state_.storeOperation;
            result_.registerNumber = number;
        }
    } else if (state_.storeOperation == StoreOperation::Divide && operand == 0)
        ShowMathError("Division by Zero Error", MathErrorTitle);
    else
        ShowOverflowError();

    CloseRegisterPrompt();
}

void Calculator::Recall() {
    if (RegisterPending()) return;
    // X becomes the value as displayed; a display without a number reads as 0.
    X() = XAsShown();
    StartPending(PendingRegister::Recall);
}

void Calculator::CompleteRecall() {
    StackLift();
    const auto number = static_cast<std::size_t>(state_.registerNumber);
    X() = state_.registers[number];
    state_.registerName = RegisterNameForDisplay(registerNames_[number]);
    result_.completed = Completed::Recall;
    result_.registerNumber = state_.registerNumber;
    CloseRegisterPrompt();
}

void Calculator::ClearRegisters() {
    state_.registers.fill(0);
    result_.registerChanges.push_back({.kind = RegisterOperation::Kind::ClearValues});
}

void Calculator::MemoryAdd() {
    if (RegisterPending()) return;
    std::string shown = state_.entry;
    std::erase(shown, ',');
    const double sum = state_.memory + LeadingValue(shown);
    if (!std::isfinite(sum)) {
        ShowOverflowError();
        return;
    }
    state_.memory = sum;
}

void Calculator::MemoryRecall() {
    if (RegisterPending()) return;
    StackLift();
    X() = state_.memory;
    ShowX();
    state_.entryFinished = true;
}

void Calculator::MemoryClear() {
    if (RegisterPending()) return;
    state_.memory = 0;
}

}  // namespace kelvo
