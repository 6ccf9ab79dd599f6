// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/qt_shell.h"

#include "desktop/pasted_text.h"
#include "widgets/design.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace kelvo {

QtShell::QtShell(QWidget& mainWindow, std::function<void(const std::vector<TapeEntry>&)> printTape)
    : mainWindow_(mainWindow), printTape_(std::move(printTape)) {}

void QtShell::MessageBox(const std::string& text, const std::string& title,
                         const std::vector<TapeEntry>& printedBefore) {
    printTape_(printedBefore);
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
