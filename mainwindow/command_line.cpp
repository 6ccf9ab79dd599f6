#include "mainwindow/command_line.h"

#include <cstdio>

namespace kelvo {
namespace {

struct Option {
    std::string_view shortName;
    std::string_view longName;
    std::string_view description;
    bool CommandLine::*flag;
};

constexpr Option Options[] = {
    {"-h", "--help", "Displays help on commandline options.", &CommandLine::help},
    {"-v", "--version", "Displays version information.", &CommandLine::version},
};

std::string HelpText(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\nAn RPN scientific calculator.\n\nOptions:\n";
    for (const Option& option : Options) {
        const std::string names = std::string(option.shortName) + ", " + std::string(option.longName);
        text += "  " + names + std::string(names.size() < 16 ? 16 - names.size() : 1, ' ') +
                std::string(option.description) + "\n";
    }
    return text;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        const Option* match = nullptr;
        for (const Option& option : Options)
            if (argument == option.shortName || argument == option.longName) match = &option;
        if (match) {
            line.*(match->flag) = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            const std::size_t name = argument.find_first_not_of('-');
            line.error = "Unknown option '" + (name == std::string::npos ? argument : argument.substr(name)) + "'.";
            return line;
        } else {
            line.error = "unexpected argument '" + argument + "'";
            return line;
        }
    }
    return line;
}

std::optional<int> AnswerCommandLine(const CommandLine& line, std::string_view program, std::string_view versionLine) {
    const std::string name(program);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", name.c_str(), line.error.c_str(),
                     name.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(HelpText(program).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("%.*s\n", static_cast<int>(versionLine.size()), versionLine.data());
        return 0;
    }
    return std::nullopt;
}

}  // namespace kelvo
