// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key whose result would pass the largest number refuses it with the
// overflow box and changes nothing else: one row per such key.
#include "tests/support/recording_shell.h"

#include <functional>
#include <tuple>

namespace kelvo::test {
namespace {

// One row per key that can overflow: how to set up a calculator, and the legend of the key to
// press.
struct OverflowCase {
    const char* what;
    // Runs after Start, and before the tape, boxes and snapshot are taken.
    std::function<void(Calculator&, RecordingShell&)> setUp;
    const char* key;
    std::size_t tapeLines;  // the operand line of + - x is written before the result is known
};

// Bundles everything an overflow must leave alone, the unit and angle boxes and statistics labels
// included, so that a key that applied only part of its result would not compare equal.
auto Snapshot(const Calculator& c) {
    const CalculatorState& v = c.State();
    return std::make_tuple(v.stack, v.lastX, v.entryFinished, v.error.has_value(), v.memory, v.statistics,
                           StatisticsLabels(c), c.Text(Box::Display), c.Text(Box::Message), c.Text(Box::AngleMode),
                           c.Text(Box::LengthUnit), c.Text(Box::TemperatureUnit), c.Text(Box::DistanceUnit));
}

// Z and T are 7 and 9, and LastX is 42, so a key that moved the stack or took LastX before
// refusing would show up in the snapshot.
void ShowXY(Calculator& c, double x, double y) {
    Set(c, [&](CalculatorState& s) {
        s.stack = {x, y, 7, 9};
        s.lastX = 42;
        s.entry = DisplayText(x, s.places);
        s.entryFinished = false;
    });
}

// Each row gets its own shell and calculator, with places set before Start, so no boxes or tape
// lines carry over between rows.
TEST_F(CalculatorTest, ResultsBeyondTheRangeAreRefused) {
    const OverflowCase cases[] = {
        {"sum", [](Calculator& c, RecordingShell&) { ShowXY(c, 1e308, 1e308); }, "+", 1},
        {"difference", [](Calculator& c, RecordingShell&) { ShowXY(c, 1e308, -1e308); }, "-", 1},
        {"product", [](Calculator& c, RecordingShell&) { ShowXY(c, 1e200, -1e200); }, "*", 1},
        {"percentage", [](Calculator& c, RecordingShell&) { ShowXY(c, 1e300, 1e300); }, "%", 0},
        {"inches", [](Calculator& c, RecordingShell&) { ShowXY(c, 1.7e308, 1); }, "InCm", 0},
        {"Celsius",
         [](Calculator& c, RecordingShell&) {
             Set(c, [](CalculatorState& s) { s.temperature = TemperatureUnit::Celsius; });
             ShowXY(c, 1.7e308, 1);
         },
         "FC", 0},
        {"miles", [](Calculator& c, RecordingShell&) { ShowXY(c, 1.7e308, 1); }, "MiKm", 0},
        {"radians",
         [](Calculator& c, RecordingShell&) {
             Set(c, [](CalculatorState& s) { s.angle = AngleMode::Radians; });
             ShowXY(c, 1e307, 1);
         },
         "Angle", 0},
        {"memory",
         [](Calculator& c, RecordingShell&) {
             // Memory and X are both 1.7e308, so M+ would make 3.4e308.
             Set(c, [](CalculatorState& s) { s.memory = 1.7e308; });
             ShowXY(c, 1.7e308, 1);
         },
         "M+", 0},
        {"statistics total",
         [](Calculator& c, RecordingShell&) {
             ShowXY(c, 1.7e308, 1);
             // X is added once here, so Sigma+ would make the total 3.4e308.
             c.AddToStatistics();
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
        // Cleared after setUp, so only what the key itself writes or shows is counted.
        test::Tape(fresh, s).clear();
        s.boxes.clear();
        const auto before = Snapshot(fresh);
        // The handler is called directly, without going through Press.
        FindKeyWithLegend(c.key)->handler(fresh);
        EXPECT_EQ(s.boxes, (std::vector<MessageBoxCall>{{"Overflow Error", "Math Error: Overflow"}}));
        EXPECT_TRUE(Snapshot(fresh) == before);
        EXPECT_EQ(test::Tape(fresh, s).size(), c.tapeLines);
        if (c.tapeLines) {
            // The single line that + - x writes first must be underlined.
            EXPECT_TRUE(!s.tape.empty() && s.tape[0].underlined);
        }
    }
}

}  // namespace
}  // namespace kelvo::test
