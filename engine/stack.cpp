// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four-level stack: lift, drop, roll, clear, and X in the display format.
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
}

void Calculator::StackDrop() {
    auto& stack = state_.stack;
    stack[0] = stack[1];
    stack[1] = stack[2];
    stack[2] = stack[3];
}

void Calculator::ShowX() { state_.entry = DisplayText(X(), state_.places); }

void Calculator::RollDown() {
    EndPendingRegister();
    auto& stack = state_.stack;
    const double oldX = stack[0];
    stack[0] = stack[1];
    stack[1] = stack[2];
    stack[2] = stack[3];
    stack[3] = oldX;
    ShowX();
    state_.entryFinished = true;
}

void Calculator::ClearStack() {
    EndPendingRegister();
    state_.stack = {};
    ShowX();
    state_.entryFinished = true;
}

}  // namespace kelvo
