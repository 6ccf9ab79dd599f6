// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file CalcRegs.CARE: 100 records of a 20-character name and a
// value, as text in Windows-1252 with CR LF line ends.
#pragma once

#include "engine/register_entry.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace kelvo {

using RegisterTable = std::array<RegisterEntry, RegisterCount>;

inline constexpr const char* RegisterFileName = "CalcRegs.CARE";

// More than any register file needs (a full one is under 5 KiB); anything
// beyond is not read, so an enormous file cannot stall start-up.
inline constexpr std::size_t RegisterFileReadLimit = 1 << 20;

// The file's bytes for a table: each name (20 bytes; in double quotes when it
// holds a comma or a line break or begins with a blank or tab), CR LF, then the
// value's print form (a blank or "-", its plain text, a blank); no final CR LF.
std::string RegisterFileText(const RegisterTable& registers);

// Reads records from the bytes of a register file into the table, in order,
// until 100 are read or the bytes end; registers not reached keep their values.
void ParseRegisterFileText(std::string_view bytes, RegisterTable& registers);

// Loads what the file holds; a missing, unreadable or odd file loads what it
// can and never fails. Symbolic links are followed as the system follows them.
void LoadRegisterFile(const std::string& path, RegisterTable& registers);

struct SaveResult {
    bool ok = true;
    std::string error;  // why the save failed, for the user
};

// How long a save waits for another calculator's save of the same file.
inline constexpr std::chrono::milliseconds RegisterLockPatience{5000};

// Writes the `changed` registers over the file as it is on disk now, keeping
// the file's records of all the others, so that two calculators on one file
// keep each other's work; without a file, all are written. The read and the
// write happen under the lock file "<file>.lock" beside the file.
//
// The file is replaced atomically: a temporary file in its folder is written,
// flushed and renamed over it, keeping its permissions. On failure the old
// file is intact. Symbolic links of the user's own (or root's) in the file's
// place are followed to the file they name, which is replaced, the links
// staying; through a link owned by anyone else nothing is written.
//
// Files the save makes (a new register file, the lock) get at most
// `newFilePermissions`, less the umask. The save never changes the process's
// umask, so it may run on a thread of its own beside one that makes files.
SaveResult SaveRegisterFile(const std::string& path, const RegisterTable& registers,
                            const RegisterMask& changed = RegisterMask().set(),
                            std::chrono::milliseconds lockPatience = RegisterLockPatience,
                            unsigned newFilePermissions = 0666);

}  // namespace kelvo
