// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste of X through the system clipboard.
#include "engine/calculator.h"

#include "engine/number_text.h"
#include "engine/pasted_number.h"

namespace kelvo {

// The stack window's text of X: full precision, no grouping, "." as the point,
// so that any other program reads it back as the same number.
void Calculator::CopyX() { shell_.SetClipboardText(GeneralText(state_.stack[0])); }

void Calculator::PasteX() { PasteX(shell_.ClipboardText()); }

bool Calculator::PasteX(const std::string& text) {
    const std::optional<double> value = PastedNumber(text);
    if (!value) {
        shell_.Beep();
        return false;
    }
    // The new value overwrites the register prompt, so a pending Sto or Rcl
    // ends first; then the number arrives as a recalled register's value.
    EndPendingRegister();
    StackLift();
    X() = *value;
    ShowX();
    state_.entryFinished = true;
    return true;
}

}  // namespace kelvo
