// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four-level stack: lift, drop, roll, clear, and the refresh that shows it.
#include "engine/calculator.h"

namespace kelvo {

void Calculator::StackLift() {
    if (LiftEnabled) {
        Stack[3] = Stack[2];
        Stack[2] = Stack[1];
        Stack[1] = Stack[0];
    } else {
        LiftEnabled = true;
    }
    ShowStack();
}

void Calculator::StackDrop() {
    Stack[0] = Stack[1];
    Stack[1] = Stack[2];
    Stack[2] = Stack[3];
    ShowStack();
}

void Calculator::ShowStack() {
    // Called two or three times by most keys, mostly with values that only
    // moved: formatting them again would be most of a key's cost.
    shell_.ShowStackLabels(stackTexts_.Of(Stack[0]), stackTexts_.Of(Stack[1]), stackTexts_.Of(Stack[2]),
                           stackTexts_.Of(Stack[3]), stackTexts_.Of(LastX));
}

void Calculator::RefreshDisplay() {
    OutPutDisplay();
    ShowStack();
}

void Calculator::RollDown() {
    EndPendingRegister();
    const double oldX = Stack[0];
    Stack[0] = Stack[1];
    Stack[1] = Stack[2];
    Stack[2] = Stack[3];
    Stack[3] = oldX;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::ClearStack() {
    EndPendingRegister();
    Stack = {};
    RefreshDisplay();
    NewEntry = true;
}

}  // namespace kelvo
