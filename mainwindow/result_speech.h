// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a key: worked out from the texts the
// window showed before the key and shows after it.
#pragma once

#include <QString>

#include <array>

namespace kelvo {

// The texts a listener needs: the display, the message box, the Inv
// indicator and the clickable indicators (angle mode and the three units).
struct ShownTexts {
    QString display;
    QString message;
    QString inverse;
    std::array<QString, 4> indicators;
};

// The words to speak: Inv switching on or off, then an indicator that
// changed, then a new message ("Error", "Sto") or else the display. The
// display is said even when a key left everything as it was, so every key
// is answered. The underscores of a register-number prompt are not read.
QString ResultSpeech(const ShownTexts& before, const ShownTexts& after);

}  // namespace kelvo
