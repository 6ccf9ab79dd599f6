// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kelvo {
namespace {

// A flag sets a field to true; an option with a value name takes the next
// argument (or the text after "=") into a field.
struct Option {
    std::string_view shortName;
    std::string_view longName;
    std::string_view valueName;
    std::string_view description;
    // Each row of Options sets exactly one of flag and value; ParseCommandLine tests flag first to
    // tell a switch from an option that takes a value.
    bool CommandLine::*flag;
    std::optional<std::string> CommandLine::*value;
};

// The rows' order is the order of the help's option list; the two rows with an empty short name
// are never matched by that name, since matching skips empty short names.
constexpr Option Options[] = {
    {"-h", "--help", "", "Displays help on commandline options.", &CommandLine::help, nullptr},
    {"-v", "--version", "", "Displays version information.", &CommandLine::version, nullptr},
    {"", "--registers", "<file>", "Keeps the storage registers in <file>.", nullptr, &CommandLine::registersFile},
    {"", "--registers-in-data-folder", "",
     "Keeps the storage registers in $XDG_DATA_HOME/kelvos-calculator (the desktop entry's choice).",
     &CommandLine::registersInDataFolder, nullptr},
};

// The keys beyond a click on the keypad.
constexpr std::string_view KeysHelp =
    "Keys while the calculator's window has the focus:\n"
    "  0-9 . + - * /   the keys of the same face\n"
    "  Enter           Enter\n"
    "  Backspace       the backspace key\n"
    "  Escape, Delete  Ce\n"
    "  Ctrl+C, Copy    copy X to the clipboard\n"
    "  Ctrl+V, Paste   enter the number on the clipboard\n"
    "  Alt+letter      the other keys of the face (Alt+S Sin; Alt+Shift+A-F the\n"
    "                  digits A-F): the manual page lists them all\n"
    "  Ctrl+Z, Ctrl+Y  undo, redo\n"
    "  F1, F3-F6       About, Tape, Stats, Stack, the register list\n"
    "  Tab, Space      move the focus over the keys, press the focused key\n\n"
    "The storage registers are kept in CalcRegs.CARE in the current folder\n"
    "unless an option says otherwise. Each change is written within about a\n"
    "second, and what is unwritten when the calculator ends. A file that could\n"
    "not be read, is not a plain file, is over 1 MiB or is not a register file\n"
    "is never replaced.\n";

std::string Names(const Option& option) {
    std::string names = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    names += option.longName;
    if (!option.valueName.empty()) names += " " + std::string(option.valueName);
    return names;
}

std::string HelpText(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\nAn RPN scientific calculator.\n\n";
    text += KeysHelp;
    text += "\nOptions:\n";
    std::size_t width = 0;
    // The widest names are "    --registers-in-data-folder", 30 characters, so each description
    // starts 32 characters in: "-h, --help" gets 22 spaces.
    for (const Option& option : Options) width = std::max(width, Names(option).size());
    for (const Option& option : Options) {
        const std::string names = Names(option);
        text += "  " + names + std::string(width + 2 - names.size(), ' ') + std::string(option.description) + "\n";
    }
    return text;
}

// Why a register file cannot be kept at the named place, or nothing. Checked
// at start: found only at exit, the run's registers would be lost.
std::optional<std::string> RegisterFileProblem(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path path(file);
    // A path such as "/tmp/" has no file name and is refused here.
    if (!path.has_filename()) return "no file name in '" + file + "'";
    // A bare "regs.care" has no parent path, so its folder is the current one.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    // With the error_code overload, a folder that cannot be examined counts as missing rather than
    // throwing.
    if (!fs::is_directory(folder, error)) return "no such folder: '" + folder.string() + "'";
    return std::nullopt;
}

// Writes the help or the version; a failed write (a full disk, a closed pipe)
// is exit code 1, so that a script does not take a blank answer for one.
int Print(const std::string& text, const std::string& program, const char* what) {
    std::fputs(text.c_str(), stdout);
    // The flush pushes buffered text out now, so a failed write shows up here rather than
    // unnoticed at exit.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // errno is taken before fprintf, which may change it.
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write the %s: %s\n", program.c_str(), what, std::strerror(error));
    return 1;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Refused before matching, since an empty argument would otherwise end up reported as a
        // stray one.
        if (argument.empty()) {
            line.error = "unexpected empty argument ''";
            return line;
        }
        // The text before the first '=', or the whole argument: "--registers=a.care" gives
        // "--registers".
        const std::string name = argument.substr(0, argument.find('='));
        const Option* match = nullptr;
        // Only rows with a value match the "=" form, so "--help=x" matches nothing and is reported
        // as unknown option 'help=x'.
        for (const Option& option : Options)
            if ((!option.shortName.empty() && argument == option.shortName) || argument == option.longName ||
                (option.value && name == option.longName))
                match = &option;
        if (match && match->flag) {
            line.*(match->flag) = true;
        } else if (match) {
            // The "=" form: the value is everything after the first '=', and "--registers=" leaves
            // it empty for the check below.
            if (name.size() < argument.size()) {
                line.*(match->value) = argument.substr(name.size() + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like and skipped: "--registers
                // --help" names a file called "--help".
                line.*(match->value) = arguments[++i];
            } else {
                line.error = "Missing value after '" + argument + "'.";
                return line;
            }
            // Both forms reach this check, so an empty value is refused however it was given.
            if ((line.*(match->value))->empty()) {
                line.error = "empty " + std::string(match->valueName) + " after '" + std::string(match->longName) + "'";
                return line;
            }
        } else if (argument.size() > 1 && argument[0] == '-') {
            // Leading dashes are stripped for the message: "--foo" is reported as 'foo', while an
            // all-dash argument such as "---" is reported whole.
            const std::size_t start = argument.find_first_not_of('-');
            line.error = "Unknown option '" + (start == std::string::npos ? argument : argument.substr(start)) + "'.";
            return line;
        } else {
            // A lone "-" also ends up here, since the test above needs more than one character.
            line.error = "unexpected argument '" + argument + "'";
            return line;
        }
    }
    // Checked once all arguments are read; a repeated --registers has replaced the earlier value,
    // so only the last file is checked. value_or("") leaves error empty when the folder is there.
    if (line.registersFile && line.registersInDataFolder)
        line.error = "--registers and --registers-in-data-folder exclude each other";
    else if (line.registersFile)
        line.error = RegisterFileProblem(*line.registersFile).value_or("");
    // On a refusal the line returns part-filled; callers go by error first.
    return line;
}

std::optional<int> AnswerCommandLine(const CommandLine& line, std::string_view program, std::string_view versionLine) {
    const std::string name(program);
    // An error outranks everything: "--help --bogus" prints the refusal and returns 2. Help
    // outranks version.
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", name.c_str(), line.error.c_str(),
                     name.c_str());
        return 2;
    }
    if (line.help) return Print(HelpText(program), name, "help");
    if (line.version) return Print(std::string(versionLine) + "\n", name, "version");
    return std::nullopt;
}

}  // namespace kelvo
