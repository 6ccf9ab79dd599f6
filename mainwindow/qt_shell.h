// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's outward calls in the middle of a key carried out with Qt:
// message boxes, the beep and the clipboard.
#pragma once

#include "engine/calculator_shell.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace kelvo {

// A text of the engine's (UTF-8) as Qt shows it.
inline QString EngineText(const std::string& text) { return QString::fromStdString(text); }

class QtShell : public CalculatorShell {
public:
    // printTape takes what the key printed before a message box, so it is on
    // the tape while the box waits for the user.
    QtShell(QWidget& mainWindow, std::function<void(const std::vector<TapeEntry>&)> printTape);

    // From now on a message goes to standard error instead of a box: the
    // session is ending, and nobody may be there to answer a box.
    void ReportOnStandardError() { onStandardError_ = true; }

    void MessageBox(const std::string& text, const std::string& title,
                    const std::vector<TapeEntry>& printedBefore) override;
    void Beep() override;
    void DigitSoundRequest() override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;

private:
    QWidget& mainWindow_;
    std::function<void(const std::vector<TapeEntry>&)> printTape_;
    bool onStandardError_ = false;
};

}  // namespace kelvo
