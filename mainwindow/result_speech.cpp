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
    const QString digits = QString(state.display).remove(QLatin1Char('_'));
    if (digits.isEmpty()) return state.pending + ", two digits";
    return state.pending + ' ' + digits + ", one more digit";
}

QString RegisterSpoken(int number, const QString& name) {
    QString spoken = QString("%1").arg(number, 2, 10, QLatin1Char('0'));
    if (!name.isEmpty()) spoken += ' ' + name;
    return spoken;
}

bool IsStore(const QString& operation) { return operation.startsWith("St"); }

}  // namespace

ListenerState ListenerView(const CalculatorState& state) {
    const auto text = [&](Box box) { return QString::fromStdString(TextOf(state, box)); };
    ListenerState view;
    view.display = text(Box::Display);
    view.inverse = state.inverse;
    view.indicators = {text(Box::AngleMode), text(Box::LengthUnit), text(Box::TemperatureUnit),
                       text(Box::DistanceUnit)};
    view.errorStands = state.error.has_value();
    view.detail = QString::fromStdString(state.error.value_or(""));
    view.count = QString::fromStdString(GeneralText(state.statistics.count));
    view.places = QString::fromStdString(state.places);
    view.pending = QString::fromStdString(PendingText(state));
    return view;
}

QString SpokenX(const ListenerState& state) {
    if (!state.pending.isEmpty()) return PromptSpeech(state);
    QString display = state.display;
    display.remove(QLatin1Char('_'));
    if (state.errorStands) return display.isEmpty() ? QString("Error") : display + ", Error";
    return display;
}

QString ResultSpeech(const ListenerState& before, const ListenerState& after) {
    QStringList words;
    if (after.inverse != before.inverse) words << (after.inverse ? "Inverse on" : "Inverse off");
    for (std::size_t i = 0; i < after.indicators.size(); ++i)
        if (after.indicators[i] != before.indicators[i]) words << after.indicators[i];
    if (after.places != before.places)
        words << after.places + (after.places == "1" ? " decimal place" : " decimal places");

    if (!after.pending.isEmpty()) return (words << PromptSpeech(after)).join(", ");
    if (!before.pending.isEmpty()) {
        const bool store = IsStore(before.pending);
        if (after.completedRegister < 0)
            words << (store ? "store cancelled" : "recall cancelled");
        else if (store)
            return (words << "stored in " + RegisterSpoken(after.completedRegister, after.completedName)).join(", ");
        else if (!after.completedName.isEmpty())
            words << after.completedName;
        return (words << SpokenX(after)).join(", ");
    }
    if (after.errorStands && !before.errorStands) {
        words << "Error";
        if (!after.detail.isEmpty()) words << after.detail;
        return words.join(", ");
    }
    const bool cleared = before.errorStands && !after.errorStands;
    if (cleared) words << "Error cleared";
    const bool counted = after.count != before.count;
    if (cleared || after.display != before.display || counted || words.isEmpty() || after.errorStands)
        words << SpokenX(after);
    if (counted) words << "count " + after.count;
    return words.join(", ");
}

}  // namespace kelvo
