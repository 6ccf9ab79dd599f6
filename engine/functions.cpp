// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-number function keys: square root and square, reciprocal and
// exchange, y to the x, the logarithms and their inverses, pi and e.
#include "engine/calculator.h"

#include <cmath>
#include <utility>

namespace kelvo {
namespace {
const char* const LogError = "Log of Zero Error";
const char* const LnError = "Natural Log of Zero Error";
}  // namespace

void Calculator::SquareRoot() {
    if (RegisterPending()) return;
    const double x = Stack[0];
    LastX = x;
    const double result = InvMode ? std::pow(x, 2) : std::sqrt(x);
    if (!std::isfinite(result)) {
        ShowMathError("Negative Number!\r\nOperation Canceled", "");
        return;
    }
    Stack[0] = result;
    RefreshDisplay();
    TapePrint(DisplayWin.Text, InvMode ? "Sqr" : "Sqrt", false);
    NewEntry = true;
}

void Calculator::Reciprocal() {
    if (RegisterPending()) return;
    if (InvMode) {
        std::swap(Stack[0], Stack[1]);
    } else {
        const double reciprocal = 1 / Stack[0];
        if (!std::isfinite(reciprocal)) {
            ShowMathError("Division by Zero Error", MathErrorTitle);
            return;
        }
        Stack[0] = reciprocal;
    }
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::Power() {
    if (RegisterPending()) return;
    const double power = std::pow(Stack[1], Stack[0]);
    if (!std::isfinite(power)) {
        ShowOverflowError();
        return;
    }
    Stack[0] = power;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::CommonLog() {
    if (RegisterPending()) return;
    const bool inverse = InvMode;
    const double ln10 = std::log(10.0);
    const double result = inverse ? std::pow(10.0, Stack[0]) : std::log(Stack[0]) / ln10;
    if (!std::isfinite(result)) {
        ShowErrorIndicator(LogError);
        return;
    }
    Stack[0] = result;
    if (inverse) ToggleInverse();
    RefreshDisplay();
    TapePrint(DisplayWin.Text, inverse ? "10^x" : "Log", false);
    NewEntry = true;
}

void Calculator::NaturalLog() {
    if (RegisterPending()) return;
    const bool inverse = InvMode;
    const double result = inverse ? std::exp(Stack[0]) : std::log(Stack[0]);
    if (!std::isfinite(result)) {
        ShowErrorIndicator(LnError);
        return;
    }
    Stack[0] = result;
    if (inverse) ToggleInverse();
    RefreshDisplay();
    NewEntry = true;
    TapePrint(DisplayWin.Text, inverse ? "e^x" : "Ln", false);
}

void Calculator::Pi() {
    if (RegisterPending()) return;
    StackLift();
    Stack[0] = InvMode ? EValue : PiValue;
    RefreshDisplay();
    NewEntry = true;
}

}  // namespace kelvo
