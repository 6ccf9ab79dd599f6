// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four-level stack: lift, drop, roll, clear, and the refresh that shows it.
#include "engine/calculator.h"

#include "engine/number_text.h"

namespace kelvo {

void Calculator::StackLift() {
    auto& stack = state_.stack;
    if (state_.liftEnabled) {
        stack[3] = stack[2];
        stack[2] = stack[1];
        stack[1] = stack[0];
    } else {
        state_.liftEnabled = true;
    }
    ShowStack();
}

void Calculator::StackDrop() {
    auto& stack = state_.stack;
    stack[0] = stack[1];
    stack[1] = stack[2];
    stack[2] = stack[3];
    ShowStack();
}

void Calculator::ShowStack() {
    // Called two or three times by most keys, mostly with values that only
    // moved: formatting them again would be most of a key's cost.
    const auto& stack = state_.stack;
    shell_.ShowStackLabels(stackTexts_.Of(stack[0]), stackTexts_.Of(stack[1]), stackTexts_.Of(stack[2]),
                           stackTexts_.Of(stack[3]), stackTexts_.Of(state_.lastX));
}

void Calculator::ShowX() { state_.entry = DisplayText(X(), state_.places); }

void Calculator::RefreshDisplay() {
    ShowX();
    ShowStack();
}

void Calculator::RollDown() {
    EndPendingRegister();
    auto& stack = state_.stack;
    const double oldX = stack[0];
    stack[0] = stack[1];
    stack[1] = stack[2];
    stack[2] = stack[3];
    stack[3] = oldX;
    RefreshDisplay();
    state_.entryFinished = true;
}

void Calculator::ClearStack() {
    EndPendingRegister();
    state_.stack = {};
    RefreshDisplay();
    state_.entryFinished = true;
}

}  // namespace kelvo
