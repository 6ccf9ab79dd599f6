// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a key: worked out from the calculator's
// state before the key and after it.
#pragma once

#include "engine/calculator_state.h"
#include "engine/key_result.h"

#include <QString>

#include <array>

namespace kelvo {

// What a listener needs of the calculator's state. The flags come from the
// engine, not from the boxes that show them: a box a user clicked into takes
// typing, and its text then says nothing about the state.
struct ListenerState {
    QString display;
    bool inverse = false;
    std::array<QString, 4> indicators;  // the angle mode and the three units
    bool errorStands = false;
    QString detail;  // the error's detail (the message box's tool tip)
    QString count;   // the number of values in the statistics
    QString places;  // the decimal places
    // The operation waiting for a register number ("Sto", "St+", "Rcl");
    // empty when none waits.
    QString pending;
    PendingRegister waiting = PendingRegister::None;
};

// What a listener is told of the calculator's state.
ListenerState ListenerView(const CalculatorState& state);

// What the key completed, from its result, with the name of the register it
// reached (empty when the register has none).
struct SpokenOutcome {
    Completed completed = Completed::Nothing;
    StoreOperation storeOperation = StoreOperation::Set;
    int registerNumber = -1;
    QString registerName;
};
SpokenOutcome Outcome(const KeyResult& result, const QString& registerName);

// The words to speak: "Undo" or "Redo" first when the key stepped back or
// forth ("Nothing to undo" alone when there was nothing); then Inv switching
// on or off, an indicator that changed, the decimal places when they
// changed; then what the key did: the register prompt ("Sto, two digits"),
// the store it completed ("stored in 01 Rent", "added to 01 Rent") or took
// back ("store cancelled", then X), a new error with its detail ("Error,
// Division by Zero") or one that Ce cleared ("Error cleared", then X), or
// else X, after a recalled register's name and before the count when it
// changed. X is said even when a key left everything as it was, so every
// key is answered; while an error stands, "Error" follows it.
QString ResultSpeech(const ListenerState& before, const ListenerState& after, const SpokenOutcome& outcome = {});

// X: the register prompt while one waits, otherwise the display, with
// "Error" while an error stands. Asked for again (F2, back in the window),
// the error comes with its reason: the detail was said only once.
enum class ErrorReason { Left, Said };
QString SpokenX(const ListenerState& state, ErrorReason reason = ErrorReason::Left);

}  // namespace kelvo
