// Google Benchmark of the engine's key handlers over realistic sessions:
// what one key costs with the window's work (painting, the tape) left out.
#include "calculator.h"
#include "quiet_shell.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using kelvo::Calculator;
using Session = std::vector<std::function<void(Calculator&)>>;

std::function<void(Calculator&)> Digit(int d) {
    return [d](Calculator& c) { c.NumberImg_Click(d); };
}

const Session Entry = {Digit(1), Digit(2), Digit(3), Digit(4),
                       [](Calculator& c) { c.DPImg_Click(); },
                       Digit(5), Digit(6),
                       [](Calculator& c) { c.PMImg_Click(); },
                       [](Calculator& c) { c.ClrImg_Click(); },
                       [](Calculator& c) { c.EnterImg_Click(); }};

const Session Arithmetic = {Digit(1), Digit(2), [](Calculator& c) { c.EnterImg_Click(); },
                            Digit(3), [](Calculator& c) { c.PlusImg_Click(); },
                            Digit(4), [](Calculator& c) { c.MultiplyImg_Click(); },
                            Digit(7), [](Calculator& c) { c.DivideImg_Click(); },
                            Digit(2), [](Calculator& c) { c.MinusImg_Click(); },
                            Digit(5), [](Calculator& c) { c.PercentImg_Click(); },
                            [](Calculator& c) { c.CStkImg_Click(); }};

const Session Functions = {Digit(2),
                           [](Calculator& c) { c.SqrImg_Click(); },
                           [](Calculator& c) { c.LogImg_Click(); },
                           [](Calculator& c) { c.LnImg_Click(); },
                           [](Calculator& c) { c.TrigImg_Click(0); },
                           [](Calculator& c) { c.TrigImg_Click(1); },
                           [](Calculator& c) { c.TrigImg_Click(2); },
                           [](Calculator& c) { c.InvImg_Click(); },
                           [](Calculator& c) { c.TrigImg_Click(2); },
                           [](Calculator& c) { c.Xup2Img_Click(); },
                           [](Calculator& c) { c.PiImg_Click(); },
                           [](Calculator& c) { c.XupYImg_Click(); },
                           [](Calculator& c) { c.AngMTxt_Click(); },
                           [](Calculator& c) { c.AngMTxt_Click(); },
                           [](Calculator& c) { c.CeImg_Click(); }};

const Session Registers = {Digit(4), Digit(2),
                           [](Calculator& c) { c.StoImg_Click(); }, Digit(1), Digit(7),
                           [](Calculator& c) { c.StoImg_Click(); },
                           [](Calculator& c) { c.PlusImg_Click(); }, Digit(1), Digit(7),
                           [](Calculator& c) { c.RclImg_Click(); }, Digit(1), Digit(7),
                           [](Calculator& c) { c.MPlusImg_Click(); },
                           [](Calculator& c) { c.MRImg_Click(); },
                           [](Calculator& c) { c.MClrImg_Click(); }};

const Session Statistics = {Digit(5), [](Calculator& c) { c.SumPlusImg_Click(); },
                            Digit(7), [](Calculator& c) { c.SumPlusImg_Click(); },
                            Digit(9), [](Calculator& c) { c.SumPlusImg_Click(); },
                            Digit(7), [](Calculator& c) { c.SigmaMinusImg_Click(); },
                            [](Calculator& c) { c.InCmTxt_Click(); },
                            [](Calculator& c) { c.FCTxt_Click(); },
                            [](Calculator& c) { c.MKTxt_Click(); }};

void RunSession(benchmark::State& state, const Session& session) {
    kelvo::fuzz::QuietShell shell;
    Calculator calculator(shell);
    calculator.Form_Initialize();
    calculator.Form_Load();  // reads a register file in the working folder, if any; never writes one
    calculator.SetDPFixText("2");
    for (auto _ : state) {
        for (const auto& key : session) key(calculator);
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
