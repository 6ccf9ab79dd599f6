// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/result_speech.h"

#include "engine/number_text.h"
#include "engine/shown_texts.h"

#include <QStringList>

namespace kelvo {
namespace {

// A digit keyed into the prompt would sound like X itself: the prompt is
// said with the operation and how many digits it still wants.
QString PromptSpeech(const ListenerState& state) {
    // Underscores mark digits not yet keyed. For example, with pending "Sto", a display of "4_"
    // gives "Sto 4, one more digit", and one of only underscores gives "Sto, two digits".
    const QString digits = QString(state.display).remove(QLatin1Char('_'));
    if (digits.isEmpty()) return state.pending + ", two digits";
    return state.pending + ' ' + digits + ", one more digit";
}

QString RegisterSpoken(int number, const QString& name) {
    // Padded to two digits: register 1 is said "01", or "01 Rent" when it has that name.
    QString spoken = QString("%1").arg(number, 2, 10, QLatin1Char('0'));
    if (!name.isEmpty()) spoken += ' ' + name;
    return spoken;
}

// Storage arithmetic says what it did to the register, as "stored in" does
// for a plain store: "divided into 01" leaves 01 divided by X.
QString StoreSpeech(const SpokenOutcome& outcome) {
    const char* done = "stored in";
    switch (outcome.storeOperation) {
    case StoreOperation::Add: done = "added to"; break;
    case StoreOperation::Subtract: done = "subtracted from"; break;
    case StoreOperation::Multiply: done = "multiplied into"; break;
    case StoreOperation::Divide: done = "divided into"; break;
    case StoreOperation::Set:
    // Both keep "stored in", the words of a plain store.
    case StoreOperation::Unnamed: break;
    }
    return QString(done) + ' ' + RegisterSpoken(outcome.registerNumber, outcome.registerName);
}

}  // namespace

ListenerState ListenerView(const CalculatorState& state) {
    const auto text = [&](Box box) { return QString::fromStdString(TextOf(state, box)); };
    ListenerState view;
    view.display = text(Box::Display);
    view.inverse = state.inverse;
    view.indicators = {text(Box::AngleMode), text(Box::LengthUnit), text(Box::TemperatureUnit),
                       text(Box::DistanceUnit)};
    view.errorStands = state.error.has_value();
    // Empty when no error stands, so the detail is said only when there is one.
    view.detail = QString::fromStdString(state.error.value_or(""));
    view.count = QString::fromStdString(GeneralText(state.statistics.count));
    view.places = QString::fromStdString(state.places);
    view.pending = QString::fromStdString(PendingText(state));
    view.waiting = state.pending;
    return view;
}

SpokenOutcome Outcome(const KeyResult& result, const QString& registerName) {
    return {result.completed, result.storeOperation, result.registerNumber, registerName};
}

QString SpokenX(const ListenerState& state, ErrorReason reason) {
    // A waiting prompt is said instead of the display, even while an error stands.
    if (!state.pending.isEmpty()) return PromptSpeech(state);
    QString display = state.display;
    display.remove(QLatin1Char('_'));
    if (!state.errorStands) return display;
    // For example, display "5" with detail "Division by Zero" gives "5, Error" when Left and "5,
    // Error, Division by Zero" when Said. An empty display gives just "Error".
    QString error = display.isEmpty() ? QString("Error") : display + ", Error";
    if (reason == ErrorReason::Said && !state.detail.isEmpty()) error += ", " + state.detail;
    return error;
}

QString ResultSpeech(const ListenerState& before, const ListenerState& after, const SpokenOutcome& outcome) {
    // These are said alone: no other change is reported with them.
    if (outcome.completed == Completed::NothingToUndo) return "Nothing to undo";
    if (outcome.completed == Completed::NothingToRedo) return "Nothing to redo";
    QStringList words;
    const bool stepped = outcome.completed == Completed::Undo || outcome.completed == Completed::Redo;
    if (stepped) words << (outcome.completed == Completed::Undo ? "Undo" : "Redo");
    if (after.inverse != before.inverse) words << (after.inverse ? "Inverse on" : "Inverse off");
    // The indicators are compared position by position, and each one that changed is said by its
    // new text.
    for (std::size_t i = 0; i < after.indicators.size(); ++i)
        if (after.indicators[i] != before.indicators[i]) words << after.indicators[i];
    if (after.places != before.places)
        words << after.places + (after.places == "1" ? " decimal place" : " decimal places");

    // The branches run in order, and the first that applies ends the speech: a prompt, then a
    // completed store, then a recall.
    if (!after.pending.isEmpty()) return (words << PromptSpeech(after)).join(", ");
    if (outcome.completed == Completed::Store) return (words << StoreSpeech(outcome)).join(", ");
    if (outcome.completed == Completed::Recall) {
        if (!outcome.registerName.isEmpty()) words << outcome.registerName;
        return (words << SpokenX(after)).join(", ");
    }
    // No prompt waits after the key (the check above returned otherwise), and no store or recall
    // completed. So a prompt that waited before was dropped. An undo or redo is reported as the
    // step instead.
    if (!stepped && before.waiting != PendingRegister::None) {
        words << (before.waiting == PendingRegister::Store ? "store cancelled" : "recall cancelled");
        return (words << SpokenX(after)).join(", ");
    }
    // A new error is said with its detail in place of X.
    if (after.errorStands && !before.errorStands) {
        words << "Error";
        if (!after.detail.isEmpty()) words << after.detail;
        return words.join(", ");
    }
    const bool cleared = before.errorStands && !after.errorStands;
    if (cleared) words << "Error cleared";
    const bool counted = after.count != before.count;
    // X is left out when only a flag changed: Inv alone says "Inverse on". It is kept when nothing
    // else would be said, so every key gets an answer.
    if (stepped || cleared || after.display != before.display || counted || words.isEmpty() || after.errorStands)
        words << SpokenX(after);
    // The count follows X, as in "12.5, count 3".
    if (counted) words << "count " + after.count;
    return words.join(", ");
}

}  // namespace kelvo
