// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the calculator's keys can change, as one value: numbers, modes
// and the few texts a user keys or types. An undo step is a copy of it.
#pragma once

#include "engine/register_entry.h"

#include <array>
#include <optional>
#include <string>

namespace kelvo {

enum class AngleMode { Degrees, Radians };
enum class LengthUnit { Inches, Centimetres };
enum class TemperatureUnit { Fahrenheit, Celsius };
// Unnamed: a text typed into the distance box that names no unit; the key
// then converts nothing and leaves the text standing.
enum class DistanceUnit { Miles, Kilometres, NauticalMiles, Unnamed };

// What waits for a register number.
enum class PendingRegister { None, Store, Recall };
// What a pending store does with the register. Unnamed: a text typed into
// the message box that names no store; the register keeps its value.
enum class StoreOperation { Set, Add, Subtract, Multiply, Divide, Unnamed };

enum class TrigFunction { Sine, Cosine, Tangent };

struct Statistics {
    double total = 0;
    double count = 0;
    double mean = 0;
    bool operator==(const Statistics&) const = default;
};

// The boxes of the main window whose texts are the calculator's.
enum class Box { Display, Message, DecimalPlaces, Inverse, AngleMode, LengthUnit, TemperatureUnit, DistanceUnit,
                 RegisterName };

// A text typed into a box that shows a mode or a message. It stands in the
// box until a key writes the box again; nothing when the box shows its own
// word.
struct TypedTexts {
    std::optional<std::string> message, inverse, angle, length, temperature, distance;

    // The box's typed text; nullptr for a box whose text is the value itself.
    std::optional<std::string>* Of(Box box) {
        switch (box) {
        case Box::Message: return &message;
        case Box::Inverse: return &inverse;
        case Box::AngleMode: return &angle;
        case Box::LengthUnit: return &length;
        case Box::TemperatureUnit: return &temperature;
        case Box::DistanceUnit: return &distance;
        default: return nullptr;
        }
    }
    bool operator==(const TypedTexts&) const = default;
};

struct CalculatorState {
    std::array<double, 4> stack{};  // X, Y, Z, T
    double lastX = 0;
    // The registers' values; their names are no key's to change.
    std::array<double, RegisterCount> registers{};
    double memory = 0;
    Statistics statistics;

    // The decimal places as set: the box's text, kept as typed, since a
    // fraction such as "0.4" shows a point with no places after it, and the
    // settings keep the text. Two places until the settings or the user say
    // otherwise; the places box and bar show this.
    std::string places = "2";
    bool inverse = false;
    AngleMode angle = AngleMode::Degrees;
    LengthUnit length = LengthUnit::Inches;
    TemperatureUnit temperature = TemperatureUnit::Fahrenheit;
    DistanceUnit distance = DistanceUnit::Miles;

    // The number the display shows: the characters as keyed (or typed into
    // the display) while a number is entered, X in the display format once
    // it is finished. Backspace and the point work on these characters.
    std::string entry;
    bool entryFinished = false;  // the next digit starts a new number
    bool liftEnabled = false;    // the next new number lifts the stack

    PendingRegister pending = PendingRegister::None;
    StoreOperation storeOperation = StoreOperation::Set;
    // The register-number prompt while a Sto or Rcl waits: "__", then the
    // first digit and "_"; text, as a user may type over it.
    std::string prompt;
    double storeOperand = 0;
    int registerNumber = 0;    // the register the last Sto or Rcl reached
    std::string registerName;  // the name the last recall showed, or what was typed over it

    // The detail of the error the message box shows; nothing while none stands.
    std::optional<std::string> error;
    TypedTexts typed;

    bool operator==(const CalculatorState&) const = default;
};

}  // namespace kelvo
