// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator engine asks of the windows around it: the tape, the
// stack and statistics labels, message boxes, the beep and the clipboard.
// The Qt windows implement this; the engine tests implement it with a recorder.
// Files are not here either: the engine hands out what its keys did to the
// registers (Calculator::TakeRegisterChanges), and the register file's keeper
// (storage/) reads, merges and writes the file.
#pragma once

#include "engine/tape_entry.h"

#include <string>

namespace kelvo {

class CalculatorShell {
public:
    virtual ~CalculatorShell() = default;

    // Append one entry to the paper tape, on a new line, as laid out in the
    // entry. The tape window exists from the first entry on, shown or not.
    virtual void TapePrint(const TapeEntry& entry) = 0;

    // Copy the stack (X, Y, Z, T in that order) and Last X, each as
    // GeneralText, into the stack window's labels, creating it hidden if needed.
    virtual void ShowStackLabels(const std::string& x, const std::string& y, const std::string& z,
                                 const std::string& t, const std::string& lastX) = 0;

    // Write the statistics window's Total, Count and Average labels,
    // creating the window hidden if needed.
    virtual void ShowStatisticsLabels(const std::string& total, const std::string& count,
                                      const std::string& average) = 0;

    // Show a modal message box with one OK button and no icon; returns once
    // the user has dismissed it. An empty title means the application's own.
    virtual void MessageBox(const std::string& text, const std::string& title) = 0;

    // The platform's beep, for a refused key.
    virtual void Beep() = 0;

    // The digit-click request made after every digit keyed into X. It must
    // never disturb entry, whatever the sound device does.
    virtual void DigitSoundRequest() = 0;

    // Put a plain text on the system clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;

    // The clipboard's plain text; empty when it holds none, when its owner
    // does not answer in a moment, or when it is longer than any number
    // pasted (PastedTextLimit): a paste must never hold the calculator up.
    virtual std::string ClipboardText() = 0;
};

}  // namespace kelvo
