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
};

TEST_F(CalculatorTest, SigmaKeysKeepTotalCountAndMean) {
    const StatisticsCase cases[] = {
        {{{"Sigma+", 2}, {"Sigma+", 3}}, {"5", "2", "2.5"}},
        {{{"Sigma+", 1}, {"Sigma+", 1}, {"Sigma+", 1}}, {"3", "3", "1"}},
        {{{"Sigma+", 1}, {"Sigma+", 2}, {"Sigma+", 2}}, {"5", "3", "1.66666666666667"}},
        // Nothing checks that a withdrawn value was entered.
        {{{"Sigma-", 4}}, {"-4", "-1", "4"}},
        // No values left: the mean is 0, not a division by zero.
        {{{"Sigma+", 5}, {"Sigma-", 5}}, {"0", "0", "0"}},
        {{{"Sigma-", 5}, {"Sigma+", 2}}, {"-3", "0", "0"}},
    };
    for (const auto& c : cases) {
        calc.StatSums = {};
        for (const auto& [key, x] : c.presses) {
            calc.Stack = {x, 7, 8, 9};
            Press(key);
        }
        EXPECT_EQ(shell.statisticsLabels, c.labels) << c.labels[0];
        EXPECT_EQ(calc.Stack, (std::array<double, 4>{c.presses.back().second, 7, 8, 9})) << c.labels[0];
        EXPECT_EQ(Display(), DisplayText(c.presses.back().second, "2")) << c.labels[0];
    }
    EXPECT_TRUE(shell.tape.empty());
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(calc.LastX, 0);
}

TEST_F(CalculatorTest, NumberKeyedAfterSigmaPlusReplacesX) {
    calc.Stack = {2, 9, 8, 0};
    calc.LiftEnabled = true;
    Keys({"Sigma+"});
    EXPECT_TRUE(calc.NewEntry);
    EXPECT_FALSE(calc.LiftEnabled);
    Keys({"7"});
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Y(), 9);
    EXPECT_EQ(Z(), 8);
}

TEST_F(CalculatorTest, SigmaRefusesATotalBeyondTheRange) {
    calc.Stack[0] = 1.7e308;
    Keys({"Sigma+"});
    const auto sums = calc.StatSums;
    shell.statisticsLabels.clear();
    Keys({"Sigma+"});
    EXPECT_EQ(shell.boxes, (std::vector<MessageBoxCall>{{"Overflow Error", "Math Error: Overflow"}}));
    EXPECT_EQ(calc.StatSums, sums);
    EXPECT_TRUE(shell.statisticsLabels.empty());
}

TEST_F(CalculatorTest, SigmaKeysDoNothingWhileARegisterNumberIsPending) {
    calc.Stack[0] = 3;
    calc.LiftEnabled = true;
    for (const char* pending : {"Sto", "Rcl"}) {
        Keys({pending, "Sigma+", "Sigma-"});
        EXPECT_EQ(calc.StatSums, (std::array<double, 6>{})) << pending;
        EXPECT_TRUE(shell.statisticsLabels.empty()) << pending;
        EXPECT_TRUE(calc.LiftEnabled) << pending;
        EXPECT_EQ(Display(), "__") << pending;
        Keys({"Ce"});
    }
}

}  // namespace
}  // namespace kelvo::test
