// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// + - x / and %: two-operand keys that drop the stack and write two tape
// lines, and percent, a one-step operation on X.
#include "engine/calculator.h"

#include <cmath>

namespace kelvo {
void Calculator::Add() { TwoOperandKey(StoreOperation::Add, "+", '+'); }
void Calculator::Subtract() { TwoOperandKey(StoreOperation::Subtract, "-", '-'); }
void Calculator::Multiply() { TwoOperandKey(StoreOperation::Multiply, "X", '*'); }
void Calculator::Divide() { TwoOperandKey(StoreOperation::Divide, "/", '/'); }

void Calculator::TwoOperandKey(StoreOperation storeOperation, const std::string& tapeOperator, char operation) {
    if (state_.pending == PendingRegister::Store) {
        // A pending Sto only learns which storage arithmetic to do.
        state_.storeOperation = storeOperation;
        state_.typed.message.reset();
        return;
    }
    EndPendingRegister();

    ShowX();
    std::string operand = state_.entry;
    // The operand line of a subtraction shows the magnitude.
    if (operation == '-' && !operand.empty() && operand.front() == '-') operand.erase(0, 1);
    AddTapeEntry(operand, tapeOperator, true);

    auto& stack = state_.stack;
    const double x = stack[0];
    const double y = stack[1];
    if (operation == '/') {
        state_.lastX = x;
        const double quotient = y / x;
        if (!std::isfinite(quotient)) {
            ShowErrorIndicator("Division by Zero");
            return;
        }
        stack[1] = quotient;
    } else {
        const double result = operation == '+' ? y + x : operation == '-' ? y - x : y * x;
        if (!std::isfinite(result)) {
            ShowOverflowError();
            return;
        }
        state_.lastX = x;
        stack[1] = result;
    }
    state_.entryFinished = true;
    StackDrop();
    ShowX();
    AddTapeEntry(state_.entry, "=", false);
}

void Calculator::Percent() {
    if (RegisterPending()) return;
    const double percent = (X() * 0.01) * state_.stack[1];
    if (!std::isfinite(percent)) {
        ShowOverflowError();
        return;
    }
    X() = percent;
    ShowX();
    state_.entryFinished = true;
}

}  // namespace kelvo
