// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Inv key, sine, cosine and tangent with their inverses, and the angle
// mode box that converts X between degrees and radians.
#include "engine/calculator.h"

#include "engine/math_constants.h"

#include <cmath>
#include <optional>

namespace kelvo {
namespace {

const char* const ArcDomainError = "Argument Outside -1 To 1";

// Arc sine and arc cosine through arc tangent and square root, the way the
// calculator has always computed them; at X = 1 and X = -1, where those
// formulas divide by zero, the defined values instead.
std::optional<double> ArcSineRadians(double x) {
    const double h = std::atan(1.0);
    if (x == 1) return h + h;
    if (x == -1) return -(h + h);
    const double t = (-x) * x + 1;
    const double s = std::sqrt(t);
    const double q = x / s;
    if (!std::isfinite(q)) return std::nullopt;
    return std::atan(q);
}

std::optional<double> ArcCosineRadians(double x) {
    const double h = std::atan(1.0);
    if (x == 1) return 0.0;
    if (x == -1) return 2 * (h + h);
    const double t = (-x) * x + 1;
    const double s = std::sqrt(t);
    const double q = (-x) / s;
    if (!std::isfinite(q)) return std::nullopt;
    return std::atan(q) + (h + h);
}

// The exact degree values of the arc functions at X = 1 and X = -1.
std::optional<double> DefinedDegrees(int index, double x) {
    if (x != 1 && x != -1) return std::nullopt;
    if (index == 0) return 90 * x;
    if (index == 1) return x == 1 ? 0.0 : 180.0;
    return std::nullopt;
}

}  // namespace

void Calculator::ToggleInverse() {
    state_.inverse = !state_.inverse;
    state_.typed.inverse.reset();
}

void Calculator::Trig(TrigFunction function) {
    if (RegisterPending()) return;
    const auto index = static_cast<int>(function);
    const bool degrees = state_.angle == AngleMode::Degrees;
    const double x = X();
    std::string label;
    double result = 0;

    if (!state_.inverse) {
        static const char* const labels[] = {"SIN", "COS", "TAN"};
        double angle = x;
        if (degrees) {
            angle = DegToRad * x;
            label = labels[index];
        }
        result = index == 0 ? std::sin(angle) : index == 1 ? std::cos(angle) : std::tan(angle);
        if (!std::isfinite(angle) || !std::isfinite(result)) {
            ShowOverflowError();
            return;
        }
    } else {
        static const char* const labels[] = {"ArcSIN", "ArcCOS", "ArcTAN"};
        label = labels[index];
        std::optional<double> radians = index == 0   ? ArcSineRadians(x)
                                         : index == 1 ? ArcCosineRadians(x)
                                                      : std::optional<double>(std::atan(x));
        if (!radians) {
            ShowErrorIndicator(ArcDomainError);
            return;
        }
        result = *radians;
        if (degrees) result = DefinedDegrees(index, x).value_or((180 / PiValue) * result);
        ToggleInverse();
    }

    X() = result;
    ShowX();
    AddTapeEntry(state_.entry, label, false);
    state_.entryFinished = true;
}

void Calculator::ToggleAngleMode() {
    EndPendingRegister();
    const bool toRadians = state_.angle == AngleMode::Degrees;
    const double converted = toRadians ? DegToRad * X() : (180 / PiValue) * X();
    if (!std::isfinite(converted)) {
        ShowOverflowError();
        return;
    }
    state_.angle = toRadians ? AngleMode::Radians : AngleMode::Degrees;
    state_.typed.angle.reset();
    X() = converted;
    ShowX();
}

}  // namespace kelvo
