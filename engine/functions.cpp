// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-number function keys: square root and square, reciprocal and
// exchange, y to the x, the logarithms and their inverses, pi and e.
#include "engine/calculator.h"

#include "engine/math_constants.h"

#include <cmath>
#include <utility>

namespace kelvo {
namespace {
const char* const LogError = "Log of Zero Error";
const char* const LnError = "Natural Log of Zero Error";
}  // namespace

void Calculator::SquareRoot() {
    if (RegisterPending()) return;
    const double x = X();
    state_.lastX = x;
    const double result = state_.inverse ? std::pow(x, 2) : std::sqrt(x);
    if (!std::isfinite(result)) {
        ShowMathError("Negative Number!\r\nOperation Canceled", "");
        return;
    }
    X() = result;
    ShowX();
    AddTapeEntry(state_.entry, state_.inverse ? "Sqr" : "Sqrt", false);
    state_.entryFinished = true;
}

void Calculator::Reciprocal() {
    if (RegisterPending()) return;
    if (state_.inverse) {
        std::swap(state_.stack[0], state_.stack[1]);
    } else {
        const double reciprocal = 1 / X();
        if (!std::isfinite(reciprocal)) {
            ShowMathError("Division by Zero Error", MathErrorTitle);
            return;
        }
        X() = reciprocal;
    }
    ShowX();
    state_.entryFinished = true;
}

void Calculator::Power() {
    if (RegisterPending()) return;
    const double power = std::pow(state_.stack[1], X());
    if (!std::isfinite(power)) {
        ShowOverflowError();
        return;
    }
    X() = power;
    ShowX();
    state_.entryFinished = true;
}

void Calculator::CommonLog() {
    if (RegisterPending()) return;
    const bool inverse = state_.inverse;
    const double ln10 = std::log(10.0);
    const double result = inverse ? std::pow(10.0, X()) : std::log(X()) / ln10;
    if (!std::isfinite(result)) {
        ShowErrorIndicator(LogError);
        return;
    }
    X() = result;
    if (inverse) ToggleInverse();
    ShowX();
    AddTapeEntry(state_.entry, inverse ? "10^x" : "Log", false);
    state_.entryFinished = true;
}

void Calculator::NaturalLog() {
    if (RegisterPending()) return;
    // "Reads Inv before switching it off, so the tape still names the function that ran. A result
    // that is not finite returns earlier, so Inv stays on when the key failed."
    const bool inverse = state_.inverse;
    const double result = inverse ? std::exp(X()) : std::log(X());
    if (!std::isfinite(result)) {
        ShowErrorIndicator(LnError);
        return;
    }
    X() = result;
    if (inverse) ToggleInverse();
    ShowX();
    state_.entryFinished = true;
    AddTapeEntry(state_.entry, inverse ? "e^x" : "Ln", false);
}

void Calculator::Pi() {
    if (RegisterPending()) return;
    StackLift();
    X() = state_.inverse ? EValue : PiValue;
    ShowX();
    state_.entryFinished = true;
}

}  // namespace kelvo
