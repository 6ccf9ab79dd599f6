// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of the engine's key handlers over realistic sessions:
// what one key costs with the window's work (painting, the tape) left out.
#include "engine/calculator.h"
#include "engine/key_table.h"
#include "tests/support/quiet_shell.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kelvo::Calculator;
// Keys by their legends in the key table.
using Session = std::vector<const char*>;

const Session Entry = {"1", "2", "3", "4", ".", "5", "6", "+/-", "<-", "Enter"};

const Session Arithmetic = {"1", "2", "Enter", "3", "+", "4", "*", "7", "/", "2", "-", "5", "%", "CStk"};

const Session Functions = {"2",   "Sqrt", "Log", "Ln",    "Sin",   "Cos",  "Tan", "Inv",
                           "Tan", "1/x",  "Pi",  "y^x",   "Angle", "Angle", "Ce"};

const Session Registers = {"4", "2", "Sto", "1", "7", "Sto", "+", "1", "7", "Rcl", "1", "7", "M+", "MR", "MC"};

const Session Statistics = {"5", "Sigma+", "7", "Sigma+", "9", "Sigma+", "7", "Sigma-", "InCm", "FC", "MiKm"};

void RunSession(benchmark::State& state, const Session& session) {
    std::vector<kelvo::KeyHandler> keys;
    for (const char* legend : session) keys.push_back(kelvo::FindKeyWithLegend(legend)->handler);
    kelvo::fuzz::QuietShell shell;
    Calculator calculator(shell);
    calculator.Form_Load();  // reads a register file in the working folder, if any; never writes one
    calculator.SetDPFixText("2");
    for (auto _ : state) {
        for (kelvo::KeyHandler key : keys) key(calculator);
        benchmark::DoNotOptimize(calculator.Stack);
        benchmark::ClobberMemory();
    }
    // Shown as the time per key: the counter's rate inverted.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(session.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(RunSession, entry, Entry);
BENCHMARK_CAPTURE(RunSession, arithmetic, Arithmetic);
BENCHMARK_CAPTURE(RunSession, functions, Functions);
BENCHMARK_CAPTURE(RunSession, registers, Registers);
BENCHMARK_CAPTURE(RunSession, statistics, Statistics);

BENCHMARK_MAIN();
