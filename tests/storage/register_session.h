// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator run on a register file, wired as the program wires it: the
// writer reads the file at the start, takes each key's register changes, and
// makes the last save when the run closes.
#pragma once

#include "storage/register_writer.h"
#include "tests/support/recording_shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kelvo::test {

class RegisterSession {
public:
    explicit RegisterSession(RegisterFilePlace place = {},
                             std::chrono::milliseconds lockPatience = RegisterLockPatience)
        : writer(std::move(place), lockPatience) {
        writer.SetListener({[] {}, [this](const std::string& text) {
                                const std::lock_guard lock(toldGuard_);
                                told_.push_back(text);
                            }});
        calc.TakeInRegisters(writer.Load());
        calc.Start();
    }

    // Keys as the window runs them: another calculator's writes taken in
    // before each, each a step of undo, its operations handed to the writer.
    void Key(const std::function<void(Calculator&)>& key) {
        if (const auto registers = writer.TakeInOtherWrites()) calc.TakeInRegisters(*registers);
        writer.Add(calc.Press(key).registerChanges);
    }
    void Store(double x, int reg, void (Calculator::*operation)() = nullptr) {
        Set(calc, [&](CalculatorState& s) { s.stack[0] = x; });
        Key([](Calculator& c) { c.Store(); });
        if (operation) Key([operation](Calculator& c) { (c.*operation)(); });
        Key([reg](Calculator& c) { c.Digit(reg / 10); });
        Key([reg](Calculator& c) { c.Digit(reg % 10); });
    }
    double Recall(int reg) {
        Key([](Calculator& c) { c.Recall(); });
        Key([reg](Calculator& c) { c.Digit(reg / 10); });
        Key([reg](Calculator& c) { c.Digit(reg % 10); });
        return calc.State().stack[0];
    }

    // The last save, with what it says on standard error.
    std::string Close() {
        ::testing::internal::CaptureStderr();
        writer.Finish();
        return ::testing::internal::GetCapturedStderr();
    }

    // What the writer told the window while the run went on.
    std::vector<std::string> Told() {
        const std::lock_guard lock(toldGuard_);
        return told_;
    }

    // The writer's thread ends before the listener's record goes.
    ~RegisterSession() { writer.Finish(); }

    RecordingShell shell;
    Calculator calc{shell};
    RegisterWriter writer;

private:
    std::mutex toldGuard_;
    std::vector<std::string> told_;
};

}  // namespace kelvo::test
