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

}  // namespace

// A result beyond the double range is reported and nothing changes.
bool Calculator::Converted(double result) {
    if (std::isfinite(result)) return true;
    ShowOverflowError();
    return false;
}

void Calculator::ConvertLength() {
    EndPendingRegister();
    const bool inches = state_.length == LengthUnit::Inches;
    const double result = inches ? X() * CentimetresPerInch : X() / CentimetresPerInch;
    if (!Converted(result)) return;
    state_.length = inches ? LengthUnit::Centimetres : LengthUnit::Inches;
    state_.typed.length.reset();
    X() = result;
    ShowX();
}

void Calculator::ConvertTemperature() {
    EndPendingRegister();
    const bool fahrenheit = state_.temperature == TemperatureUnit::Fahrenheit;
    const double result = fahrenheit ? (X() - 32) / 9 * 5 : X() * 9 / 5 + 32;
    if (!Converted(result)) return;
    state_.temperature = fahrenheit ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit;
    state_.typed.temperature.reset();
    X() = result;
    ShowX();
}

void Calculator::ConvertDistance() {
    EndPendingRegister();
    double result = X();
    DistanceUnit next = state_.distance;
    switch (state_.distance) {
    case DistanceUnit::Miles:
        result = X() * KilometresPerMile;
        next = DistanceUnit::Kilometres;
        break;
    case DistanceUnit::Kilometres:
        result = X() * NauticalMilesPerKilometre;
        next = DistanceUnit::NauticalMiles;
        break;
    case DistanceUnit::NauticalMiles:
        result = X() * MilesPerNauticalMile;
        next = DistanceUnit::Miles;
        break;
    case DistanceUnit::Unnamed: break;  // the typed text stays, and X as it is
    }
    if (!Converted(result)) return;
    if (next != DistanceUnit::Unnamed) state_.typed.distance.reset();
    state_.distance = next;
    X() = result;
    ShowX();
    state_.entryFinished = true;
}

}  // namespace kelvo
