// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CalculatorShell for the fuzzers and benchmarks: it never blocks, so a
// message box costs a function call.
#pragma once

#include "engine/calculator_shell.h"

#include <string>

namespace kelvo::fuzz {

class QuietShell : public CalculatorShell {
public:
    void MessageBox(const std::string&, const std::string&, const std::vector<TapeEntry>&) override {}
    void Beep() override { ++beeps; }
    void DigitSoundRequest() override {}
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }

    // What Copy put there, or a text a fuzz input pasted.
    std::string clipboard;
    // How often a key was refused with a beep.
    int beeps = 0;
};

}  // namespace kelvo::fuzz
