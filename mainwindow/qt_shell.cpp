// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/qt_shell.h"

#include "windows/secondary_windows.h"
#include "desktop/pasted_text.h"
#include "widgets/design.h"
#include "windows/tape_form.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <cstdio>

namespace kelvo {
namespace {
}  // namespace

QtShell::QtShell(QWidget& mainWindow, SecondaryWindows& windows) : mainWindow_(mainWindow), windows_(windows) {}

void QtShell::TapePrint(const TapeEntry& entry) { windows_.Tape().TapePrint(entry); }

void QtShell::ShowStackLabels(const std::string& x, const std::string& y, const std::string& z, const std::string& t,
                              const std::string& lastX) {
    windows_.ShowStackLabels(EngineText(x), EngineText(y), EngineText(z), EngineText(t), EngineText(lastX));
}

void QtShell::ShowStatisticsLabels(const std::string& total, const std::string& count, const std::string& average) {
    windows_.ShowStatisticsLabels(EngineText(total), EngineText(count), EngineText(average));
}

void QtShell::MessageBox(const std::string& text, const std::string& title) {
    QString body = EngineText(text);
    if (onStandardError_) {
        std::fprintf(stderr, "%s\n", qPrintable(body.replace("\r\n", " ")));
        return;
    }
    body.replace("\r\n", "\n");
    QMessageBox box(QMessageBox::NoIcon, title.empty() ? QString(ApplicationName) : EngineText(title), body,
                    QMessageBox::Ok, &mainWindow_);
    box.setObjectName("MathMessageBox");
    box.exec();
}

void QtShell::Beep() { QApplication::beep(); }

// The digit click names a sound file on a drive this platform does not have;
// the request is answered by silence, which never disturbs entry.
void QtShell::DigitSoundRequest() {}

void QtShell::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(EngineText(text)); }

std::string QtShell::ClipboardText() { return ReadPastedText(QClipboard::Clipboard).value_or(std::string()); }

}  // namespace kelvo
