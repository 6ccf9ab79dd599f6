// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read before any window system is touched: --help and
// --version answer with no display at all; the register file's place is
// noted for the window; anything else is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// What the command line asks for. An option is one row of the table in
// command_line.cpp and one field here.
struct CommandLine {
    bool help = false;
    bool version = false;
    // --registers-in-data-folder, which the desktop entry passes.
    bool registersInDataFolder = false;
    // --registers FILE.
    std::optional<std::string> registersFile;
    // Why the line was refused (an unknown option, a stray or empty argument, a
    // register file in no folder); empty when understood.
    std::string error;
};

// Reads the arguments that follow the program's name. A named register file's
// folder must exist already.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Prints what the command line asked for: the help or the version on standard
// output (exit code 0), or the reason for a refusal on standard error (exit
// code 2). Returns nothing when the calculator should open.
std::optional<int> AnswerCommandLine(const CommandLine& line, std::string_view program, std::string_view versionLine);

}  // namespace kelvo
