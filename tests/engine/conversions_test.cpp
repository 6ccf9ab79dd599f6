// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit boxes: each click converts X to the box's next unit and shows it;
// the rest of the stack, LastX and the tape stay as they were.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

struct Step {
    double x;           // from the units' definitions
    const char* shown;  // the display at two places
    const char* box;    // the box's text
};

struct ConversionCase {
    const char* box;
    double x;
    std::vector<Step> steps;  // after each click
};

// Conversions go through a factor and back, so a result may be a few units
// in the last place off the exact one; a relative 1e-12 still tells every
// wrong factor or formula apart.
void ExpectClose(double actual, double expected) {
    EXPECT_LE(std::abs(actual - expected), 1e-12 * std::abs(expected)) << actual << " for " << expected;
}

std::string BoxText(const Calculator& calc, const std::string& box) {
    if (box == "InCm") return calc.Text(Box::LengthUnit);
    if (box == "FC") return calc.Text(Box::TemperatureUnit);
    return calc.Text(Box::DistanceUnit);
}

TEST_F(CalculatorTest, UnitBoxesConvertXAndName) {
    // F = C x 9/5 + 32; 1 in = 2.54 cm; 1 mi = 1.609344 km; 1 nmi = 1.852 km.
    const ConversionCase cases[] = {
        {"FC", 100, {{68.0 * 5 / 9, "37.78", "C"}, {100, "100.00", "F"}}},
        {"FC", 212, {{100, "100.00", "C"}, {212, "212.00", "F"}}},
        {"FC", -40, {{-40, "-40.00", "C"}, {-40, "-40.00", "F"}}},
        {"InCm", 10, {{25.4, "25.40", "Cm"}, {10, "10.00", "In"}}},
        {"InCm", 1, {{2.54, "2.54", "Cm"}, {1, "1.00", "In"}}},
        {"MiKm", 1, {{1.609344, "1.61", "Km"}, {1.609344 / 1.852, "0.87", "Nm"}, {1, "1.00", "Mi"}}},
        {"MiKm", 100, {{160.9344, "160.93", "Km"}, {160.9344 / 1.852, "86.90", "Nm"}, {100, "100.00", "Mi"}}},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            s.stack = {c.x, 2, 3, 4};
            s.lastX = 42;
        });
        for (const Step& step : c.steps) {
            Press(c.box);
            SCOPED_TRACE(std::string(c.box) + " " + GeneralText(c.x) + " to " + step.box);
            ExpectClose(X(), step.x);
            EXPECT_EQ(BoxText(calc, c.box), step.box);
            EXPECT_EQ(Display(), step.shown);
        }
        EXPECT_EQ(calc.State().stack[1], 2) << c.box;
        EXPECT_EQ(calc.State().stack[3], 4) << c.box;
        EXPECT_EQ(calc.State().lastX, 42) << c.box;
    }
    EXPECT_TRUE(Tape().empty());
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(CalculatorTest, InchAndTemperatureBoxesLetTheNextDigitContinue) {
    for (const char* box : {"InCm", "FC"}) {
        Keys({"Enter", "5", box});
        EXPECT_FALSE(calc.State().entryFinished) << box;
        const double y = Y();
        Keys({"1"});
        EXPECT_EQ(Y(), y) << box;  // no lift: the digit extends the shown text
        EXPECT_EQ(Display().back(), '1') << box;
    }
}

TEST_F(CalculatorTest, DistanceBoxMakesTheNextDigitStartANewNumber) {
    Set(calc, [&](CalculatorState& s) { s.liftEnabled = true; });
    Keys({"5", "MiKm"});
    EXPECT_TRUE(calc.State().entryFinished);
    Keys({"1"});
    EXPECT_EQ(X(), 1);
    ExpectClose(Y(), 8.04672);
}

}  // namespace
}  // namespace kelvo::test
