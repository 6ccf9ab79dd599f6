// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvo's Calculator: answers the command line, makes sure there is a display
// to open on, and starts the main window.
#include "storage/register_file_place.h"
#include "storage/register_writer.h"
#include "app/command_line.h"
#include "app/platform_choice.h"
#include "app/termination.h"
#include "mainwindow/calculator_window.h"
#include "widgets/design.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::string program = argc > 0 ? argv[0] : "kelvos-calculator";
    const std::string versionLine = std::string(kelvo::ApplicationName) + " " + KELVO_VERSION;
    // Answered before Qt starts: Qt aborts without a display.
    const kelvo::CommandLine line = kelvo::ParseCommandLine({argv + std::min(argc, 1), argv + argc});
    if (const auto exitCode = kelvo::AnswerCommandLine(line, program, versionLine)) return *exitCode;

    const kelvo::DisplayEnvironment environment = kelvo::ReadDisplayEnvironment();
    const kelvo::PlatformChoice choice = kelvo::ChoosePlatform(environment);
    if (const auto missing = kelvo::MissingDisplay(environment, choice)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), missing->c_str());
        return 1;
    }

    // Qt sees only the program's name, the platform chosen here and the
    // instance name of the windows' WM_CLASS under X (the desktop entry's id,
    // whatever the program file is called; other platforms leave it unread):
    // every other argument was the command line's, and it has been answered.
    std::vector<std::string> qtTexts{program, "-name", kelvo::DesktopEntryId};
    if (!choice.platform.empty()) qtTexts.insert(qtTexts.end(), {"-platform", choice.platform});
    std::vector<char*> qtArguments;
    for (std::string& text : qtTexts) qtArguments.push_back(text.data());
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);
    // The registers' last save is the writer's end: after the window and
    // Qt are gone when the loop returns (Off, a close, a signal, the
    // session's end), so a wait for another calculator's lock freezes no
    // window; or at exit() when Qt ends the run from inside its loop (the X
    // connection lost), where nothing but the file and standard error is touched.
    kelvo::RegisterWriter registers(kelvo::ChooseRegisterFilePlace(
        line.registersFile, line.registersInDataFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
        kelvo::AccountHome().c_str()));
    registers.FinishAtExit();

    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(kelvo::ApplicationName);
    QApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kelvo::DesktopEntryId));
    kelvo::CalculatorWindow window(registers);
    kelvo::EndOnTerminationSignals(window, [&window] { window.EndForSession(); });
    window.show();
    return QApplication::exec();
}
