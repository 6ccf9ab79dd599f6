// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the user's steps: the state before each step is kept,
// and putting it back puts back memory and statistics too; of the registers,
// which another calculator may share, only what the step itself changed.
#include "engine/calculator.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace kelvo {
namespace {

// -0 and 0 differ here: a step that stored -0 over 0 did change the register.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

KeyResult Calculator::Press(const std::function<void(Calculator&)>& step) {
    historyMoved_ = false;
    const std::array<std::string, RegisterCount> namesBefore = registerNames_;
    CalculatorState before = state_;
    step(*this);
    if (!historyMoved_) {
        std::vector<RegisterFieldChange> changed;
        for (std::size_t i = 0; i < RegisterCount; ++i) {
            const double was = before.registers[i];
            const double is = state_.registers[i];
            if (!SameBits(was, is) || namesBefore[i] != registerNames_[i])
                changed.push_back({static_cast<int>(i), {namesBefore[i], was}, {registerNames_[i], is}});
        }
        if (!(state_ == before) || !changed.empty()) history_.Record({std::move(before), std::move(changed)});
    }
    historyMoved_ = false;
    return std::exchange(result_, {});
}

void Calculator::Undo() {
    historyMoved_ = true;
    const Step* next = history_.NextUndo();
    result_.completed = next ? Completed::Undo : Completed::NothingToUndo;
    if (!next) return;
    std::vector<RegisterFieldChange> registers = next->registers;
    if (const auto back = history_.Undo({state_, std::move(registers)})) PutBack(*back, false, "Undo");
}

void Calculator::Redo() {
    historyMoved_ = true;
    const Step* next = history_.NextRedo();
    result_.completed = next ? Completed::Redo : Completed::NothingToRedo;
    if (!next) return;
    std::vector<RegisterFieldChange> registers = next->registers;
    if (const auto back = history_.Redo({state_, std::move(registers)})) PutBack(*back, true, "Redo");
}

void Calculator::PutBack(const Step& step, bool forward, const std::string& tapeLabel) {
    using Kind = RegisterOperation::Kind;
    RegisterTable registers = Registers();
    for (const RegisterFieldChange& change : step.registers) {
        const RegisterEntry& left = forward ? change.before : change.after;  // what the step being undone left
        const RegisterEntry& wanted = forward ? change.after : change.before;
        std::vector<RegisterOperation> putBacks;
        if (!SameBits(left.value, wanted.value))
            putBacks.push_back({.kind = Kind::PutBackValue,
                                .number = change.number,
                                .value = wanted.value,
                                .expectedValue = left.value});
        if (left.name != wanted.name)
            putBacks.push_back(
                {.kind = Kind::PutBackName, .number = change.number, .name = wanted.name, .expectedName = left.name});
        // The file's keeper judges each again under its lock, and says so
        // where another calculator's change kept the field.
        for (RegisterOperation& putBack : putBacks) {
            ApplyRegisterOperation(registers, putBack);
            result_.registerChanges.push_back(std::move(putBack));
        }
    }
    state_ = step.state;
    TakeInRegisters(registers);
    AddTapeEntry(Text(Box::Display), tapeLabel, false);
}

}  // namespace kelvo
