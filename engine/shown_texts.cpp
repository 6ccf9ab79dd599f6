// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/shown_texts.h"

#include "engine/number_text.h"

#include <algorithm>
#include <iterator>

namespace kelvo {
namespace {

// Each array is read by its enum's numeric value in WordOf and Named, so its order must follow the
// enum's declaration order.
const char* const AngleWords[] = {"Degrees", "Radians"};
const char* const LengthWords[] = {"In", "Cm"};
const char* const TemperatureWords[] = {"F", "C"};
const char* const DistanceWords[] = {"Mi", "Km", "Nm"};
const char* const StoreWords[] = {"Sto", "St+", "St-", "St*", "St/"};

// The word at the enum's place; an enum beyond the words (an unnamed unit or
// store) has no word, as its box always shows what was typed.
template <class Enum, std::size_t N>
const char* WordOf(const char* const (&words)[N], Enum value) {
    // For StoreWords (five words), index 5 or above falls outside the words and gives "".
    const auto index = static_cast<std::size_t>(value);
    return index < N ? words[index] : "";
}

// The enum at the typed word's place, or `otherwise`.
template <class Enum, std::size_t N>
Enum Named(const char* const (&words)[N], const std::string& text, Enum otherwise) {
    // The match is exact and case-sensitive: "st+" or "Sto " finds no word and gives `otherwise`.
    const auto found = std::find(std::begin(words), std::end(words), text);
    return found != std::end(words) ? static_cast<Enum>(found - std::begin(words)) : otherwise;
}

// Shared by MessageText and PendingText, so the message box and the pending text name a recall
// alike.
const char* const RecallText = "Rcl";

// A pending register prompt takes the message box over an error; "Error" shows only when nothing
// is pending.
std::string MessageText(const CalculatorState& state) {
    switch (state.pending) {
    case PendingRegister::Recall: return RecallText;
    case PendingRegister::Store: return StoreOperationText(state.storeOperation);
    case PendingRegister::None: break;
    }
    return state.error ? "Error" : "";
}

// A typed text stands even when it is empty, so a cleared box shows nothing rather than its own
// word.
std::string Either(const std::optional<std::string>& typed, const std::string& own) { return typed.value_or(own); }

}  // namespace

const char* AngleModeText(AngleMode mode) { return WordOf(AngleWords, mode); }
const char* LengthUnitText(LengthUnit unit) { return WordOf(LengthWords, unit); }
const char* TemperatureUnitText(TemperatureUnit unit) { return WordOf(TemperatureWords, unit); }
const char* DistanceUnitText(DistanceUnit unit) { return WordOf(DistanceWords, unit); }
const char* StoreOperationText(StoreOperation operation) { return WordOf(StoreWords, operation); }

std::string TextOf(const CalculatorState& state, Box box) {
    const TypedTexts& typed = state.typed;
    switch (box) {
    // While a register number is awaited, the display shows the prompt ("__" at the start) instead
    // of the entry.
    case Box::Display: return state.pending == PendingRegister::None ? state.entry : state.prompt;
    case Box::Message: return Either(typed.message, MessageText(state));
    case Box::DecimalPlaces: return state.places;
    case Box::Inverse: return Either(typed.inverse, state.inverse ? "Inv" : "");
    case Box::AngleMode: return Either(typed.angle, AngleModeText(state.angle));
    case Box::LengthUnit: return Either(typed.length, LengthUnitText(state.length));
    case Box::TemperatureUnit: return Either(typed.temperature, TemperatureUnitText(state.temperature));
    case Box::DistanceUnit: return Either(typed.distance, DistanceUnitText(state.distance));
    case Box::RegisterName: return state.registerName;
    }
    return {};
}

// Slot 0 of the stack is X, so the array reads X, Y, Z, T, then Last X.
std::array<std::string, 5> StackTexts(const CalculatorState& state) {
    const auto& stack = state.stack;
    return {GeneralText(stack[0]), GeneralText(stack[1]), GeneralText(stack[2]), GeneralText(stack[3]),
            GeneralText(state.lastX)};
}

std::array<std::string, 3> StatisticsTexts(const CalculatorState& state) {
    const Statistics& sums = state.statistics;
    return {GeneralText(sums.total), GeneralText(sums.count), GeneralText(sums.mean)};
}

// A store takes the message box's text, typed or not, since StoreOperationNamed reads the
// operation back from that text; a recall is always "Rcl".
std::string PendingText(const CalculatorState& state) {
    switch (state.pending) {
    case PendingRegister::Recall: return RecallText;
    case PendingRegister::Store: return TextOf(state, Box::Message);
    case PendingRegister::None: break;
    }
    return {};
}

// Only the exact word "Degrees" means degrees; any other text, empty included, means radians, so a
// two-mode box never lands in no mode.
AngleMode AngleModeNamed(const std::string& text) {
    return text == AngleModeText(AngleMode::Degrees) ? AngleMode::Degrees : AngleMode::Radians;
}

LengthUnit LengthUnitNamed(const std::string& text) {
    return text == LengthUnitText(LengthUnit::Inches) ? LengthUnit::Inches : LengthUnit::Centimetres;
}

TemperatureUnit TemperatureUnitNamed(const std::string& text) {
    return text == TemperatureUnitText(TemperatureUnit::Fahrenheit) ? TemperatureUnit::Fahrenheit
                                                                    : TemperatureUnit::Celsius;
}

// Text that matches none of "Mi", "Km" or "Nm" gives Unnamed, which WordOf renders as "".
DistanceUnit DistanceUnitNamed(const std::string& text) { return Named(DistanceWords, text, DistanceUnit::Unnamed); }

// "St+" is at place 1, so it reads back as the enum value 1; an unknown text gives Unnamed, and
// CompleteStore then records no register operation.
StoreOperation StoreOperationNamed(const std::string& text) {
    return Named(StoreWords, text, StoreOperation::Unnamed);
}

}  // namespace kelvo
