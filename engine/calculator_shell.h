// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator engine asks of the windows around it in the middle of
// a key: message boxes, the beep, the digit sound and the clipboard. The Qt
// windows implement this; the engine tests implement it with a recorder.
// What a key leaves behind is not here: the window reads the engine's state
// after the key (Calculator::State) and hands on what Calculator::Press
// returns (the tape entries, the register changes the register file's
// keeper in storage/ merges into the file, what the key completed).
#pragma once

#include "engine/tape_entry.h"

#include <string>
#include <vector>

namespace kelvo {

class CalculatorShell {
public:
    virtual ~CalculatorShell() = default;

    // Show a modal message box with one OK button and no icon; returns once
    // the user has dismissed it. An empty title means the application's own.
    // printedBefore: what the key printed before the box, for the tape
    // before the box opens (the key's result holds only what came after).
    virtual void MessageBox(const std::string& text, const std::string& title,
                            const std::vector<TapeEntry>& printedBefore) = 0;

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
