// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file CalcRegs.CARE: 100 records of a 20-character name and a
// value, as text in Windows-1252 with CR LF line ends; how it reads, how it is
// told from other files, and how it is read from and written to the disk.
#pragma once

#include "engine/register_entry.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kelvo {

inline constexpr const char* RegisterFileName = "CalcRegs.CARE";

// More than any register file needs (a full one is under 5 KiB). A larger
// file is read no further, and never replaced: what lies past the limit
// would be lost.
inline constexpr std::size_t RegisterFileReadLimit = 1 << 20;

// The file's bytes for a table: each name (20 bytes; in double quotes when it
// holds a comma or a line break or begins with a blank or tab), CR LF, then the
// value's print form (a blank or "-", its plain text, a blank); no final CR LF.
std::string RegisterFileText(const RegisterTable& registers);

// Reads records from the bytes of a register file into the table, in order,
// until 100 are read or the bytes end; registers not reached keep their
// values. How many records were read whole.
std::size_t ParseRegisterFileText(std::string_view bytes, RegisterTable& registers);

// Whether bytes are a register file, so that replacing them loses nothing:
// empty, or records of a name and a value that is a number, at most 100 of
// them, with nothing but blanks and line ends after the last; the last
// record may stop short (a truncated file). Notes, a document or binary data
// fail on their first word that is no number.
bool IsRegisterFileText(std::string_view bytes);

// Where a file stands on the disk: two readings that agree mean nobody has
// replaced or written it in between.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    bool operator==(const FileIdentity& other) const;
};

// A register file read from the disk, and whether it may be replaced.
struct FileReading {
    enum class Verdict {
        Missing,          // nothing there: a new file may be made
        RegisterFile,     // read whole; may be replaced
        Unreadable,       // it exists but could not be read
        NotPlainFile,     // a folder, a FIFO, a device, a socket
        TooLarge,         // larger than the read limit
        NotRegisterFile,  // something else's bytes
    };
    Verdict verdict = Verdict::Missing;
    std::string bytes;      // what was read, up to the read limit
    FileIdentity identity;  // of a file that exists
    std::string cause;      // why it may not be replaced, for the user
    bool mayReplace() const { return verdict == Verdict::Missing || verdict == Verdict::RegisterFile; }
};

// Reads the file at a path, never blocking (a FIFO in its place cannot hang
// the calculator) and never past the read limit.
FileReading ReadRegisterFile(const std::string& path);

// The identity of the file at a path now; none (size -1) when there is none.
FileIdentity IdentityOf(const std::string& path);

// Replaces the file at `path` (no link: the caller has followed them) by
// `text` atomically: a temporary file in its folder is written, flushed and
// renamed over it, and the folder is flushed so the rename survives a power
// cut. The file keeps its permissions; a new one gets `newFilePermissions`
// less the umask. A `modified` time given becomes the file's: the time its
// newest change was made. Empty on success, otherwise why it failed; the old
// file is then intact.
std::string ReplaceRegisterFile(const std::string& path, const std::string& text, unsigned newFilePermissions,
                                const timespec* modified = nullptr);

}  // namespace kelvo
