// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit boxes under the display: each converts X to its next unit.
#include "engine/calculator.h"

#include <cmath>

namespace kelvo {
namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr double KilometresPerMile = 1.609344;
constexpr double NauticalMilesPerKilometre = 0.539956803455724;
constexpr double MilesPerNauticalMile = 1.15077944802354;

// A result beyond the double range is reported and nothing changes.
bool Converted(CalculatorShell& shell, double result) {
    if (std::isfinite(result)) return true;
    shell.MessageBox(OverflowText, MathErrorTitle);
    return false;
}

}  // namespace

void Calculator::ConvertLength() {
    EndPendingRegister();
    const bool inches = ShowsInches();
    const double result = inches ? Stack[0] * CentimetresPerInch : Stack[0] / CentimetresPerInch;
    if (!Converted(shell_, result)) return;
    InCmTxt.Text = inches ? "Cm" : "In";
    Stack[0] = result;
    RefreshDisplay();
}

void Calculator::ConvertTemperature() {
    EndPendingRegister();
    const bool fahrenheit = ShowsFahrenheit();
    const double result = fahrenheit ? (Stack[0] - 32) / 9 * 5 : Stack[0] * 9 / 5 + 32;
    if (!Converted(shell_, result)) return;
    FCTxt.Text = fahrenheit ? "C" : "F";
    Stack[0] = result;
    RefreshDisplay();
}

void Calculator::ConvertDistance() {
    EndPendingRegister();
    double result = Stack[0];
    std::string next = MKTxt.Text;
    if (MKTxt.Text == "Mi") {
        result = Stack[0] * KilometresPerMile;
        next = "Km";
    } else if (MKTxt.Text == "Km") {
        result = Stack[0] * NauticalMilesPerKilometre;
        next = "Nm";
    } else if (MKTxt.Text == "Nm") {
        result = Stack[0] * MilesPerNauticalMile;
        next = "Mi";
    }
    if (!Converted(shell_, result)) return;
    MKTxt.Text = next;
    Stack[0] = result;
    RefreshDisplay();
    NewEntry = true;
}

}  // namespace kelvo
