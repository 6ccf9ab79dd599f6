// The command line: --help, --version, and a clear refusal of anything else.
#pragma once

#include <QStringList>

#include <optional>

namespace kelvo {

// Reads the arguments left after Qt has taken its own. Returns an exit code
// when the program should stop here (help or version printed: 0; an unknown
// option or a stray argument: 2, with the reason on standard error), or
// nothing when the calculator should open.
std::optional<int> HandleCommandLine(const QStringList& arguments);

}  // namespace kelvo
