// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers next to the largest double: their 15-digit texts lie just past
// the range, and every key that reads a shown number back must keep them.
#include "tests/support/recording_shell.h"

#include <limits>

namespace kelvo::test {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

struct BandCase {
    double x;
    double readBack;  // what the shown number stands for
};

// The five doubles from 1.797693134862315E+308 up; all but the first show as
// 1.79769313486232E+308, which is past the range.
const BandCase Band[] = {
    {1.7976931348623149e308, 1.79769313486231e308},
    {1.7976931348623151e308, Largest},
    {1.7976931348623153e308, Largest},
    {1.7976931348623155e308, Largest},
    {Largest, Largest},
};

class LargestNumbersTest : public CalculatorTest {
protected:
    // X as a finished value on show, with Y, Z and T clear.
    void Show(double x) {
        Set(calc, [&](CalculatorState& s) {
            s.stack = {x, 0, 0, 0};
            s.liftEnabled = true;
            s.entry = DisplayText(s.stack[0], s.places);
            s.entryFinished = true;
            s.memory = 0;
            s.registers[1] = 0;
        });
    }
};

TEST_F(LargestNumbersTest, EveryKeyThatReadsTheShownNumberKeepsIt) {
    for (const double sign : {1.0, -1.0}) {
        for (const BandCase& c : Band) {
            const double x = sign * c.x;
            const double expected = sign * c.readBack;
            SCOPED_TRACE(GeneralText(x) + " from " + std::to_string(c.x / 1e308));

            Show(x);
            Keys({"Enter"});
            EXPECT_EQ(X(), expected) << "Enter";
            EXPECT_EQ(Y(), expected) << "Enter";

            Show(x);
            Keys({"."});
            EXPECT_EQ(X(), expected) << "point";
            EXPECT_EQ(Y(), x) << "point";

            Show(x);
            Keys({"Rcl"});
            EXPECT_EQ(X(), expected) << "Rcl";
            Keys({"0", "1"});
            EXPECT_EQ(Y(), expected) << "Rcl";

            Show(x);
            Keys({"Sto", "0", "1"});
            EXPECT_EQ(calc.Registers()[1].value, expected) << "Sto";

            Show(x);
            Keys({"M+"});
            EXPECT_EQ(calc.State().memory, expected) << "M+";
        }
    }
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(CalculatorTest, EnterKeepsAProductJustBelowTheLargestDouble) {
    Keys({"1", "0", "Enter", "3", "0", "8", "y^x"});
    Keys({"1", ".", "7", "9", "7", "6", "9", "3", "1", "3", "4", "8", "6", "2", "3", "1", "5", "*"});
    ASSERT_EQ(GeneralText(X()), "1.79769313486232E+308");
    const std::string shown = Display();
    Keys({"Enter"});
    EXPECT_EQ(X(), Largest);
    EXPECT_EQ(Y(), Largest);
    EXPECT_EQ(Display(), shown);
    EXPECT_EQ(Tape().back(), (TapeRecord{shown, ">", false}));
}

TEST_F(CalculatorTest, RegisterLoadedAsTheLargestDoubleSurvivesRecalls) {
    Set(calc, [&](CalculatorState& s) { s.registers[7] = Largest; });
    Keys({"Rcl", "0", "7", "Rcl", "0", "7"});
    EXPECT_EQ(X(), Largest);
    EXPECT_EQ(Y(), Largest);
}

}  // namespace
}  // namespace kelvo::test
