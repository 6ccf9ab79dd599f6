#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace kelvo {

std::optional<int> HandleCommandLine(const QStringList& arguments, RegisterFilePlace& registers) {
    QCommandLineParser parser;
    parser.setApplicationDescription("An RPN scientific calculator.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption registersFile("registers", "Keep the storage registers in <file>.", "file");
    const QCommandLineOption dataFolder("registers-in-data-folder",
                                       "Keep the storage registers in the user's data folder "
                                       "($XDG_DATA_HOME/kelvos-calculator); the desktop entry uses this.");
    parser.addOption(registersFile);
    parser.addOption(dataFolder);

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
    std::optional<std::string> named;
    if (parser.isSet(registersFile)) named = parser.value(registersFile).toStdString();
    registers = ChooseRegisterFilePlace(named, parser.isSet(dataFolder), std::getenv("XDG_DATA_HOME"),
                                        std::getenv("HOME"));
    return std::nullopt;
}

}  // namespace kelvo
