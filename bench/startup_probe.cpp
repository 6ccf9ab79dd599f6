// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and memory of the calculator against the minimal Qt Widgets
// window, measured alternately in the same X session. Prints figures and the
// ratios to the floor, with the ratio of the instructions each executes up to
// its first window when given (bench/instructions.sh counts them); the bars
// are printed, never enforced.
// Usage: startup_probe RUNS CALCULATOR MINIMAL_WINDOW [CALCULATOR_INSTR FLOOR_INSTR]
// (DISPLAY must be set)
#include "bench/launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kelvo::bench::Launched;

struct Sample {
    double startupMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
};

// Rss and Pss of the whole process, from /proc/PID/smaps_rollup, in MiB.
void ReadMemory(pid_t pid, Sample& sample) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream fields(line);
        std::string key;
        double kib = 0;
        fields >> key >> kib;
        if (key == "Rss:") sample.rssMiB = kib / 1024;
        if (key == "Pss:") sample.pssMiB = kib / 1024;
    }
}

Sample Measure(kelvo::bench::MapWatcher& watcher, Display* display, const std::string& program) {
    Launched run = watcher.Launch(program, 30);
    Sample sample;
    sample.startupMs = run.secondsToMap * 1000;
    kelvo::bench::Idle(display, 1.0);
    ReadMemory(run.pid, sample);
    kelvo::bench::Stop(run);
    return sample;
}

struct Summary {
    double median = 0, min = 0, max = 0;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startup, rss, pss;
};

void PrintRow(const char* what, const char* unit, const Summary& s) {
    std::printf("  %-10s median %8.1f %-3s  min %8.1f  max %8.1f\n", what, s.median, unit, s.min, s.max);
}

void PrintRatio(const char* what, double calculator, double floor, double bar) {
    const double ratio = calculator / floor;
    std::printf("  %-10s %.3f x the floor (bar %.1f x: %s)\n", what, ratio, bar, ratio <= bar ? "within" : "OVER");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: %s RUNS CALCULATOR MINIMAL_WINDOW [CALCULATOR_INSTR FLOOR_INSTR]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    kelvo::bench::MapWatcher watcher(display);
    std::vector<Program> programs = {{"calculator", argv[2], {}, {}, {}}, {"floor", argv[3], {}, {}, {}}};

    // One unmeasured run each fills the page cache, as on a machine in use.
    for (const Program& p : programs) Measure(watcher, display, p.path);
    // Alternating runs share whatever else the machine is doing.
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            const Sample s = Measure(watcher, display, p.path);
            p.startup.push_back(s.startupMs);
            p.rss.push_back(s.rssMiB);
            p.pss.push_back(s.pssMiB);
        }
    }

    std::printf("Start-up (exec to window mapped) and memory 1 s later, %d runs each:\n", runs);
    for (const Program& p : programs) {
        std::printf("%s (%s)\n", p.name.c_str(), p.path.c_str());
        PrintRow("start-up", "ms", Summarise(p.startup));
        PrintRow("RSS", "MiB", Summarise(p.rss));
        PrintRow("PSS", "MiB", Summarise(p.pss));
    }
    std::printf("calculator / floor (medians)\n");
    PrintRatio("start-up", Summarise(programs[0].startup).median, Summarise(programs[1].startup).median, 1.2);
    PrintRatio("RSS", Summarise(programs[0].rss).median, Summarise(programs[1].rss).median, 1.1);
    PrintRatio("PSS", Summarise(programs[0].pss).median, Summarise(programs[1].pss).median, 1.1);
    if (argc == 6) {
        const double calculator = std::atof(argv[4]);
        const double floor = std::atof(argv[5]);
        std::printf("  instructions to the window: %.1f M against %.1f M\n", calculator / 1e6, floor / 1e6);
        PrintRatio("instr.", calculator, floor, 1.5);
    }
    XCloseDisplay(display);
    return 0;
}
