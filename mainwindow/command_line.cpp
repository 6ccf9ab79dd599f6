/*
 * Turns the program's arguments into either an exit code or a chosen register file.
 * QCommandLineParser reads them, and help and the version are printed here. Every refusal goes to
 * standard error with exit code 2 and a pointer to --help. The checks run in a fixed order, so a
 * request for help or the version wins over a stray argument or over the two register options
 * given together.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace kelvo {
namespace {

// The keys beyond the keypad's clicks, for --help.
constexpr const char* KeyboardHelp =
    "An RPN scientific calculator.\n\n"
    "Keys while the calculator's window has the focus:\n"
    "  0-9 . + - * /   the keys of the same face\n"
    "  Enter           Enter\n"
    "  Backspace       the backspace key\n"
    "  Escape, Delete  Ce\n"
    "  Ctrl+C, Copy    copy X to the clipboard\n"
    "  Ctrl+V, Paste   enter the number on the clipboard\n"
    "  Tab, Space      move the focus over the keys, press the focused key\n\n"
    "The storage registers are kept in CalcRegs.CARE in the current folder\n"
    "unless an option below says otherwise.";

}  // namespace

std::optional<int> HandleCommandLine(const QStringList& arguments, RegisterFilePlace& registers) {
    QCommandLineParser parser;
    parser.setApplicationDescription(KeyboardHelp);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The third argument gives --registers a value name, so the option needs a value, and
    // --registers with no file fails in parse below.
    const QCommandLineOption registersFile("registers", "Keep the storage registers in <file>.", "file");
    const QCommandLineOption dataFolder("registers-in-data-folder",
                                       "Keep the storage registers in the user's data folder "
                                       "($XDG_DATA_HOME/kelvos-calculator); the desktop entry uses this.");
    parser.addOption(registersFile);
    parser.addOption(dataFolder);

    // Parse fails on an option the parser does not know or on one missing its value; errorText
    // says which.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", qPrintable(arguments.value(0)),
                     qPrintable(parser.errorText()), qPrintable(arguments.value(0)));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    // Reached only when neither help nor the version was asked for, so "--help extra" still prints
    // help and returns 0.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'\nTry '%s --help' for the options.\n",
                     qPrintable(arguments.value(0)), qPrintable(parser.positionalArguments().first()),
                     qPrintable(arguments.value(0)));
        return 2;
    }
    if (parser.isSet(registersFile) && parser.isSet(dataFolder)) {
        std::fprintf(stderr,
                     "%s: --registers and --registers-in-data-folder exclude each other\n"
                     "Try '%s --help' for the options.\n",
                     qPrintable(arguments.value(0)), qPrintable(arguments.value(0)));
        return 2;
    }
    // named stays empty unless --registers was given. Either environment lookup may be null when
    // its variable is unset, and ChooseRegisterFilePlace receives them as they are.
    std::optional<std::string> named;
    if (parser.isSet(registersFile)) named = parser.value(registersFile).toStdString();
    registers = ChooseRegisterFilePlace(named, parser.isSet(dataFolder), std::getenv("XDG_DATA_HOME"),
                                        std::getenv("HOME"));
    // registers is written only on this path; every early return leaves it untouched.
    return std::nullopt;
}

}  // namespace kelvo
