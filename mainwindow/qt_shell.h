// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's outward calls carried out with Qt: the tape, stack and
// statistics windows, message boxes, the beep and the clipboard.
#pragma once

#include "engine/calculator_shell.h"

#include <QString>

class QWidget;

namespace kelvo {

// A text of the engine's (UTF-8) as Qt shows it.
inline QString EngineText(const std::string& text) { return QString::fromStdString(text); }

class SecondaryWindows;

class QtShell : public CalculatorShell {
public:
    QtShell(QWidget& mainWindow, SecondaryWindows& windows);

    // From now on a message goes to standard error instead of a box: the
    // session is ending, and nobody may be there to answer a box.
    void ReportOnStandardError() { onStandardError_ = true; }

    void TapePrint(const TapeEntry& entry) override;
    void ShowStackLabels(const std::string& x, const std::string& y, const std::string& z, const std::string& t,
                         const std::string& lastX) override;
    void ShowStatisticsLabels(const std::string& total, const std::string& count,
                              const std::string& average) override;
    void MessageBox(const std::string& text, const std::string& title) override;
    void Beep() override;
    void DigitSoundRequest() override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;

private:
    QWidget& mainWindow_;
    SecondaryWindows& windows_;
    bool onStandardError_ = false;
};

}  // namespace kelvo
