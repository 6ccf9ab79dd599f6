// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of the engine's key handlers over realistic sessions:
// what one key costs with the window's work (painting, the tape) left out;
// and the register file's check for another calculator's writes.
#include "engine/calculator.h"
#include "engine/key_table.h"
#include "storage/register_writer.h"
#include "tests/support/quiet_shell.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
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
    calculator.Start();
    calculator.SetDecimalPlacesText("2");
    for (auto _ : state) {
        for (kelvo::KeyHandler key : keys) key(calculator);
        // What the window takes after the keys: the register file's changes and the tape.
        benchmark::DoNotOptimize(calculator.Press([](kelvo::Calculator&) {}));
        benchmark::DoNotOptimize(calculator.State());
        benchmark::ClobberMemory();
    }
    // Shown as the time per key: the counter's rate inverted.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(session.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// What a recall costs the window beyond its key: the check whether another
// calculator wrote the register file, when none did (a stat of the file).
void CheckForOtherWrites(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string file = folder + "/" + kelvo::RegisterFileName;
    std::ofstream(file) << kelvo::RegisterFileText(kelvo::RegisterTable{});
    {
        kelvo::RegisterWriter writer({file, false});
        writer.Load();
        for (auto _ : state) benchmark::DoNotOptimize(writer.TakeInOtherWrites());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(CheckForOtherWrites);
BENCHMARK_CAPTURE(RunSession, entry, Entry);
BENCHMARK_CAPTURE(RunSession, arithmetic, Arithmetic);
BENCHMARK_CAPTURE(RunSession, functions, Functions);
BENCHMARK_CAPTURE(RunSession, registers, Registers);
BENCHMARK_CAPTURE(RunSession, statistics, Statistics);

BENCHMARK_MAIN();
