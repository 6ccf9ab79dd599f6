// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creation, start-up and shutdown of the calculator, and its two ways of
// reporting a failure.
#include "engine/calculator.h"

#include "engine/number_text.h"

#include <bit>
#include <cstdint>

namespace kelvo {

Calculator::Calculator(CalculatorShell& shell) : shell_(shell) {}

void Calculator::Start() {
    // Nothing before the start can be undone.
    history_.Clear();
    historyMoved_ = true;
    StoMode = false;
    RclMode = false;
    // Not quite pi and e: the nearest doubles to their 15-digit decimal forms,
    // which every angle conversion and the pi key depend on.
    PiValue = std::bit_cast<double>(std::uint64_t{0x400921FB54442D11});
    EValue = std::bit_cast<double>(std::uint64_t{0x4005BF0A8B145774});
    DegToRad = PiValue / 180;
    MemoryValue = 0;
    DisplayWin.Text = "0";
    MsgWin1.Text = "";
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::ShowErrorIndicator(const std::string& detail) {
    ErrorShown = true;
    MsgWin1.Text = "Error";
    MsgWin1.ToolTipText = detail;
}

void Calculator::TapePrint(const std::string& TP, const std::string& Sn, bool ul) {
    shell_.TapePrint(MakeTapeEntry(TP, Sn, ul));
}

void Calculator::ShowMathError(const std::string& text, const std::string& title) { shell_.MessageBox(text, title); }

void Calculator::CancelPendingRegister() {
    StoMode = false;
    RclMode = false;
    MsgWin1.Text = "";
    DisplayLeftAligned = false;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::EndPendingRegister() {
    if (RegisterPending()) CancelPendingRegister();
}

}  // namespace kelvo
