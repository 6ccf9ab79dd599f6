// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the user's steps: the state before each step is kept,
// and putting it back puts back registers, memory and statistics too.
#include "engine/calculator.h"

#include <bit>
#include <cstdint>

namespace kelvo {

Calculator::KeptState Calculator::Kept() const {
    KeptState kept{.RegNumber = RegNumber, .StoOperand = StoOperand, .StoMode = StoMode, .RclMode = RclMode,
                   .Stack = Stack, .StatSums = StatSums, .MemoryValue = MemoryValue, .NewEntry = NewEntry,
                   .LiftEnabled = LiftEnabled, .InvMode = InvMode, .LastX = LastX, .ErrorShown = ErrorShown,
                   .DisplayWin = DisplayWin, .DisplayLeftAligned = DisplayLeftAligned, .MsgWin1 = MsgWin1,
                   .DPFix = DPFix, .InvTxt = InvTxt, .AngMTxt = AngMTxt, .InCmTxt = InCmTxt, .FCTxt = FCTxt,
                   .MKTxt = MKTxt, .RegNameTxt = RegNameTxt};
    for (std::size_t i = 0; i < RegisterCount; ++i) kept.RegisterValues[i] = Registers[i].Value;
    return kept;
}

void Calculator::Press(const std::function<void(Calculator&)>& step) {
    historyMoved_ = false;
    KeptState before = Kept();
    step(*this);
    if (!historyMoved_ && !(Kept() == before)) history_.Record(std::move(before));
    historyMoved_ = false;
}

void Calculator::Undo() {
    historyMoved_ = true;
    if (const auto back = history_.Undo(Kept())) PutBack(*back, "Undo");
}

void Calculator::Redo() {
    historyMoved_ = true;
    if (const auto back = history_.Redo(Kept())) PutBack(*back, "Redo");
}

void Calculator::PutBack(const KeptState& kept, const std::string& tapeLabel) {
    // Only the registers that differ are set, and so written: the file may
    // be shared, and an undo of a key that left a register alone must not
    // write over another calculator's change to it. -0 and 0 differ here.
    for (std::size_t i = 0; i < RegisterCount; ++i)
        if (std::bit_cast<std::uint64_t>(Registers[i].Value) != std::bit_cast<std::uint64_t>(kept.RegisterValues[i]))
            SetRegisterValue(static_cast<int>(i), kept.RegisterValues[i]);
    const bool statisticsChange = StatSums != kept.StatSums;
    RegNumber = kept.RegNumber;
    StoOperand = kept.StoOperand;
    StoMode = kept.StoMode;
    RclMode = kept.RclMode;
    Stack = kept.Stack;
    StatSums = kept.StatSums;
    MemoryValue = kept.MemoryValue;
    NewEntry = kept.NewEntry;
    LiftEnabled = kept.LiftEnabled;
    InvMode = kept.InvMode;
    LastX = kept.LastX;
    ErrorShown = kept.ErrorShown;
    DisplayWin = kept.DisplayWin;
    DisplayLeftAligned = kept.DisplayLeftAligned;
    MsgWin1 = kept.MsgWin1;
    DPFix = kept.DPFix;
    InvTxt = kept.InvTxt;
    AngMTxt = kept.AngMTxt;
    InCmTxt = kept.InCmTxt;
    FCTxt = kept.FCTxt;
    MKTxt = kept.MKTxt;
    RegNameTxt = kept.RegNameTxt;
    ShowStack();
    if (statisticsChange) ShowStatistics();
    TapePrint(DisplayWin.Text, tapeLabel, false);
}

}  // namespace kelvo
