// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the main window's boxes show, all made here from the calculator's
// values; and a text typed into a mode box read back by the same words.
#pragma once

#include "engine/calculator_state.h"

#include <array>
#include <string>

namespace kelvo {

const char* AngleModeText(AngleMode mode);
const char* LengthUnitText(LengthUnit unit);
const char* TemperatureUnitText(TemperatureUnit unit);
const char* DistanceUnitText(DistanceUnit unit);
// The message box's name of a pending store: "Sto", "St+", ...
const char* StoreOperationText(StoreOperation operation);

// What a box shows: a text typed into it while that stands, else the value's text.
std::string TextOf(const CalculatorState& state, Box box);
// The stack window's X, Y, Z, T and Last X, and the statistics window's
// total, count and mean: each in full (GeneralText), so that another program
// reads a copied value back as the same number.
std::array<std::string, 5> StackTexts(const CalculatorState& state);
std::array<std::string, 3> StatisticsTexts(const CalculatorState& state);

// The operation waiting for a register number ("Sto", "St+", "Rcl"), empty
// when none waits. A store is named as its box shows it, since that is what
// it will do; a recall does the same whatever was typed over its name.
std::string PendingText(const CalculatorState& state);

// The modes a typed text puts the boxes in: the box's word for a mode means
// that mode; any other text, the other mode (or, for the distance and the
// store, none).
AngleMode AngleModeNamed(const std::string& text);
LengthUnit LengthUnitNamed(const std::string& text);
TemperatureUnit TemperatureUnitNamed(const std::string& text);
DistanceUnit DistanceUnitNamed(const std::string& text);
StoreOperation StoreOperationNamed(const std::string& text);

}  // namespace kelvo
