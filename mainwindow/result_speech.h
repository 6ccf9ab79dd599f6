// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a key: worked out from the texts the
// window showed before the key and shows after it.
#pragma once

#include <QString>

#include <array>

namespace kelvo {

// The texts a listener needs: the display, the message box, the Inv
// indicator, the clickable indicators (angle mode and the three units), the
// message's detail (its tool tip), the name of the register a recall has
// just read (empty for none) and the count of values in the statistics.
struct ShownTexts {
    QString display;
    QString message;
    QString inverse;
    std::array<QString, 4> indicators;
    QString detail;
    QString registerName;
    QString count;
};

// The words to speak: Inv switching on or off, then an indicator that
// changed, then a new message with its detail ("Error, Division by Zero",
// "Sto") or else the display, after the recalled register's name and
// before the count when it changed. The display is said even
// when a key left everything as it was, so every key is answered. The
// underscores of a register-number prompt are not read.
QString ResultSpeech(const ShownTexts& before, const ShownTexts& after);

}  // namespace kelvo
