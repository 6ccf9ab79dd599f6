// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sigma+ and Sigma-: the running total, count and mean, the labels they
// write, and the lift they disable.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

struct StatisticsCase {
    std::vector<std::pair<const char*, double>> presses;  // key and X
    std::vector<std::string> labels;                       // total, count, mean
    const char* shown;                                     // the display afterwards: the last X
};

TEST_F(CalculatorTest, SigmaKeysKeepTotalCountAndMean) {
    const StatisticsCase cases[] = {
        {{{"Sigma+", 2}, {"Sigma+", 3}}, {"5", "2", "2.5"}, "3.00"},
        {{{"Sigma+", 1}, {"Sigma+", 1}, {"Sigma+", 1}}, {"3", "3", "1"}, "1.00"},
        {{{"Sigma+", 1}, {"Sigma+", 2}, {"Sigma+", 2}}, {"5", "3", "1.66666666666667"}, "2.00"},
        {{{"Sigma+", 1234.5}, {"Sigma+", -0.5}}, {"1234", "2", "617"}, "-0.50"},
        // Nothing checks that a withdrawn value was entered.
        {{{"Sigma-", 4}}, {"-4", "-1", "4"}, "4.00"},
        // No values left: the mean is 0, not a division by zero.
        {{{"Sigma+", 5}, {"Sigma-", 5}}, {"0", "0", "0"}, "5.00"},
        {{{"Sigma-", 5}, {"Sigma+", 2}}, {"-3", "0", "0"}, "2.00"},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) { s.statistics = {}; });
        for (const auto& [key, x] : c.presses) {
            Set(calc, [&](CalculatorState& s) { s.stack = {x, 7, 8, 9}; });
            Press(key);
        }
        EXPECT_EQ(StatisticsLabels(), c.labels) << c.labels[0];
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{c.presses.back().second, 7, 8, 9})) << c.labels[0];
        EXPECT_EQ(Display(), c.shown) << c.labels[0];
    }
    EXPECT_TRUE(Tape().empty());
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(calc.State().lastX, 0);
}

TEST_F(CalculatorTest, NumberKeyedAfterSigmaPlusReplacesX) {
    Set(calc, [&](CalculatorState& s) {
        s.stack = {2, 9, 8, 0};
        s.liftEnabled = true;
    });
    Keys({"Sigma+"});
    EXPECT_TRUE(calc.State().entryFinished);
    EXPECT_FALSE(calc.State().liftEnabled);
    Keys({"7"});
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
    EXPECT_EQ(Z(), 8);
}

}  // namespace
}  // namespace kelvo::test
