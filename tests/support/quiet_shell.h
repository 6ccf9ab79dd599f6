// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CalculatorShell for the fuzzers and benchmarks: it never blocks, and keeps
// only the stack window's labels, so a message box costs a function call.
#pragma once

#include "engine/calculator_shell.h"

#include <array>

namespace kelvo::fuzz {

class QuietShell : public CalculatorShell {
public:
    void TapePrint(const TapeEntry&) override {}
    void ShowStackLabels(const std::string& x, const std::string& y, const std::string& z, const std::string& t,
                         const std::string& lastX) override {
        stackLabels = {x, y, z, t, lastX};
    }
    void ShowStatisticsLabels(const std::string&, const std::string&, const std::string&) override {}
    void MessageBox(const std::string&, const std::string&) override {}
    void Beep() override { ++beeps; }
    void DigitSoundRequest() override {}
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }

    // X, Y, Z, T and Last X as the stack window last showed them.
    std::array<std::string, 5> stackLabels;
    // What Copy put there, or a text a fuzz input pasted.
    std::string clipboard;
    // How often a key was refused with a beep.
    int beeps = 0;
};

}  // namespace kelvo::fuzz
