// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running statistics: total, count and mean of the values entered with
// Sigma+ and withdrawn with Sigma-.
#include "engine/calculator.h"

#include "engine/number_text.h"

#include <cmath>

namespace kelvo {
namespace {

// The new sums after adding `sign` times x, or nothing when a sum would leave
// the double range. With no values counted the mean is 0, not a division by zero.
bool Accumulate(Statistics& sums, double x, double sign) {
    const double total = sums.total + sign * x;
    const double count = sums.count + sign;
    if (!std::isfinite(total) || !std::isfinite(count)) return false;
    sums = {total, count, count == 0 ? 0 : total / count};
    return true;
}

}  // namespace

void Calculator::AddToStatistics() { StatisticsKey(+1); }
void Calculator::RemoveFromStatistics() { StatisticsKey(-1); }

void Calculator::StatisticsKey(double sign) {
    if (RegisterPending()) return;
    if (!Accumulate(state_.statistics, X(), sign)) {
        ShowOverflowError();
        return;
    }
    ShowX();
    state_.entryFinished = true;
    // The next number keyed replaces X instead of pushing it.
    state_.liftEnabled = false;
}

}  // namespace kelvo
