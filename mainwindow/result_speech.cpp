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

    QString display = after.display;
    display.remove(QLatin1Char('_'));
    if (!after.message.isEmpty() && after.message != before.message)
        words << after.message;
    else if (!display.isEmpty() && (after.display != before.display || words.isEmpty()))
        words << display;
    return words.join(", ");
}

}  // namespace kelvo
