// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// + - x / and %: two-operand keys that drop the stack and write two tape
// lines, and percent, a one-step operation on X.
#include "engine/calculator.h"

#include <cmath>

namespace kelvo {
void Calculator::Add() { TwoOperandKey("St+", "+", '+'); }
void Calculator::Subtract() { TwoOperandKey("St-", "-", '-'); }
void Calculator::Multiply() { TwoOperandKey("St*", "X", '*'); }
void Calculator::Divide() { TwoOperandKey("St/", "/", '/'); }

void Calculator::TwoOperandKey(const std::string& storeLabel, const std::string& tapeOperator, char operation) {
    if (StoMode) {
        // A pending Sto only learns which storage arithmetic to do.
        MsgWin1.Text = storeLabel;
        return;
    }
    EndPendingRegister();

    RefreshDisplay();
    std::string operand = DisplayWin.Text;
    // The operand line of a subtraction shows the magnitude.
    if (operation == '-' && !operand.empty() && operand.front() == '-') operand.erase(0, 1);
    TapePrint(operand, tapeOperator, true);

    const double x = Stack[0];
    const double y = Stack[1];
    if (operation == '/') {
        LastX = x;
        const double quotient = y / x;
        if (!std::isfinite(quotient)) {
            ShowErrorIndicator("Division by Zero");
            return;
        }
        Stack[1] = quotient;
    } else {
        const double result = operation == '+' ? y + x : operation == '-' ? y - x : y * x;
        if (!std::isfinite(result)) {
            ShowOverflowError();
            return;
        }
        LastX = x;
        Stack[1] = result;
    }
    NewEntry = true;
    StackDrop();
    RefreshDisplay();
    TapePrint(DisplayWin.Text, "=", false);
}

void Calculator::Percent() {
    if (RegisterPending()) return;
    const double percent = (Stack[0] * 0.01) * Stack[1];
    if (!std::isfinite(percent)) {
        ShowOverflowError();
        return;
    }
    Stack[0] = percent;
    RefreshDisplay();
    NewEntry = true;
}

}  // namespace kelvo
