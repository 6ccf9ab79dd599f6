// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/result_speech.h"

#include <QStringList>

namespace kelvo {

QString ResultSpeech(const ShownTexts& before, const ShownTexts& after) {
    QStringList words;
    if (after.inverse != before.inverse) words << (after.inverse.isEmpty() ? "Inverse off" : "Inverse on");
    for (std::size_t i = 0; i < after.indicators.size(); ++i)
        if (after.indicators[i] != before.indicators[i]) words << after.indicators[i];

    if (!after.message.isEmpty() && after.message != before.message) {
        words << after.message;
        if (!after.detail.isEmpty()) words << after.detail;
        return words.join(", ");
    }
    const bool recalled = !after.registerName.isEmpty();
    if (recalled) words << after.registerName;
    const bool counted = after.count != before.count;
    QString display = after.display;
    display.remove(QLatin1Char('_'));
    if (!display.isEmpty() && (after.display != before.display || recalled || counted || words.isEmpty()))
        words << display;
    if (counted) words << "count " + after.count;
    return words.join(", ");
}

}  // namespace kelvo
