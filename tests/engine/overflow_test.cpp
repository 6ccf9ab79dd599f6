// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key whose result would pass the largest number refuses it with the
// overflow box and changes nothing else: one row per such key.
#include "tests/support/recording_shell.h"

#include <functional>
#include <tuple>

namespace kelvo::test {
namespace {

struct OverflowCase {
    const char* what;
    std::function<void(Calculator&, RecordingShell&)> setUp;
    const char* key;
    std::size_t tapeLines;  // the operand line of + - x is written before the result is known
};

auto Snapshot(const Calculator& c, const RecordingShell& s) {
    return std::make_tuple(c.Stack, c.LastX, c.NewEntry, c.ErrorShown, c.MemoryValue, c.StatSums,
                           s.statisticsLabels, c.DisplayWin.Text, c.MsgWin1.Text, c.AngMTxt.Text, c.InCmTxt.Text,
                           c.FCTxt.Text, c.MKTxt.Text);
}

void Set(Calculator& c, double x, double y) {
    c.Stack = {x, y, 7, 9};
    c.LastX = 42;
    c.OutPutDisplay();
    c.NewEntry = false;
}

TEST_F(CalculatorTest, ResultsBeyondTheRangeAreRefused) {
    const OverflowCase cases[] = {
        {"sum", [](Calculator& c, RecordingShell&) { Set(c, 1e308, 1e308); }, "+", 1},
        {"difference", [](Calculator& c, RecordingShell&) { Set(c, 1e308, -1e308); }, "-", 1},
        {"product", [](Calculator& c, RecordingShell&) { Set(c, 1e200, -1e200); }, "*", 1},
        {"percentage", [](Calculator& c, RecordingShell&) { Set(c, 1e300, 1e300); }, "%", 0},
        {"inches", [](Calculator& c, RecordingShell&) { Set(c, 1.7e308, 1); }, "InCm", 0},
        {"Celsius",
         [](Calculator& c, RecordingShell&) {
             c.FCTxt.Text = "C";
             Set(c, 1.7e308, 1);
         },
         "FC", 0},
        {"miles", [](Calculator& c, RecordingShell&) { Set(c, 1.7e308, 1); }, "MiKm", 0},
        {"radians",
         [](Calculator& c, RecordingShell&) {
             c.AngMTxt.Text = "Radians";
             Set(c, 1e307, 1);
         },
         "Angle", 0},
        {"memory",
         [](Calculator& c, RecordingShell&) {
             c.MemoryValue = 1.7e308;
             Set(c, 1.7e308, 1);
         },
         "M+", 0},
        {"statistics total",
         [](Calculator& c, RecordingShell& s) {
             Set(c, 1.7e308, 1);
             c.AddToStatistics();
             s.statisticsLabels.clear();
         },
         "Sigma+", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingShell s;
        Calculator fresh(s);
        fresh.SetDecimalPlacesText("2");
        fresh.Start();
        c.setUp(fresh, s);
        s.tape.clear();
        s.boxes.clear();
        const auto before = Snapshot(fresh, s);
        FindKeyWithLegend(c.key)->handler(fresh);
        EXPECT_EQ(s.boxes, (std::vector<MessageBoxCall>{{"Overflow Error", "Math Error: Overflow"}}));
        EXPECT_TRUE(Snapshot(fresh, s) == before);
        EXPECT_EQ(s.tape.size(), c.tapeLines);
        if (c.tapeLines) {
            EXPECT_TRUE(!s.tape.empty() && s.tape[0].ul);
        }
    }
}

}  // namespace
}  // namespace kelvo::test
