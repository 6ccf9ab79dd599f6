// The command line: --help, --version, where the register file lives, and a
// clear refusal of anything else.
#pragma once

#include "register_file_place.h"

#include <QStringList>

#include <optional>

namespace kelvo {

// Reads the arguments left after Qt has taken its own. Returns an exit code
// when the program should stop here (help or version printed: 0; an unknown
// option or a stray argument: 2, with the reason on standard error), or
// nothing when the calculator should open, with `registers` set to the
// register file that the options choose.
std::optional<int> HandleCommandLine(const QStringList& arguments, RegisterFilePlace& registers);

}  // namespace kelvo
