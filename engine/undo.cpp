// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the user's steps: the state before each step is kept,
// and putting it back puts back registers, memory and statistics too.
#include "engine/calculator.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace kelvo {

KeyResult Calculator::Press(const std::function<void(Calculator&)>& step) {
    historyMoved_ = false;
    CalculatorState before = state_;
    step(*this);
    if (!historyMoved_ && !(state_ == before)) history_.Record(std::move(before));
    historyMoved_ = false;
    return std::exchange(result_, {});
}

void Calculator::Undo() {
    historyMoved_ = true;
    const auto back = history_.Undo(state_);
    if (back) PutBack(*back, "Undo");
    result_.completed = back ? Completed::Undo : Completed::NothingToUndo;
}

void Calculator::Redo() {
    historyMoved_ = true;
    const auto back = history_.Redo(state_);
    if (back) PutBack(*back, "Redo");
    result_.completed = back ? Completed::Redo : Completed::NothingToRedo;
}

void Calculator::PutBack(const CalculatorState& kept, const std::string& tapeLabel) {
    // Only the registers whose value differs from the kept one are set, and
    // so written to the shared file; the rest keep their lines there. A
    // register that another calculator changed, taken in since the step,
    // differs too and is set back to the kept value. -0 and 0 differ here.
    for (std::size_t i = 0; i < RegisterCount; ++i)
        if (std::bit_cast<std::uint64_t>(state_.registers[i]) != std::bit_cast<std::uint64_t>(kept.registers[i]))
            SetRegisterValue(static_cast<int>(i), kept.registers[i]);
    state_ = kept;
    AddTapeEntry(Text(Box::Display), tapeLabel, false);
}

}  // namespace kelvo
