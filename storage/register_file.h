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
#include <vector>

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

// Where a record's fields lie in the file's bytes.
struct RecordPlace {
    std::size_t nameBegin = 0, nameEnd = 0;    // the name line, without its line end
    std::size_t valueBegin = 0, valueEnd = 0;  // the value line's blanks and number
};

// A register file's records as read. A record is a name line, up to its line
// end (CR LF, LF or CR), whatever it holds, then a value line: one number,
// and after a blank the rest of that line is the next record's name line, as
// the calculator writes them. A name line may be of any length (blanks,
// NULs, nothing); a value that is not one number makes the bytes no register
// file, so a damaged record never shifts the ones after it.
struct ParsedRegisterFile {
    bool registerFile = true;
    RegisterTable table{};  // names cut or padded to 20 bytes; records not read as the table began
    std::vector<RecordPlace> places;  // of the records read whole
    std::size_t end = 0;        // where a record after the last one read would begin
    bool separated = true;      // a blank (or nothing) lies before `end`, so a name may follow
};

// Reads records (at most 100) from bytes into a copy of `start`. An empty file
// and one cut short after a whole record are register files; one with a value
// that is no number, a 101st record or anything but blanks and line ends after
// the 100th, or no whole record at all (notes, a document, binary data) is not.
ParsedRegisterFile ParseRegisterFile(std::string_view bytes, const RegisterTable& start = RegisterTable{});

// The bytes with the fields whose value or name differs between what was read
// and `registers` rewritten in the calculator's layout, and, when any is, the
// records the file lacks added; every other byte stays as it is. Unchanged
// bytes when nothing differs.
std::string PatchedRegisterFileText(std::string_view bytes, const ParsedRegisterFile& read,
                                    const RegisterTable& registers);

// The records of a register file read into the table, in order, until 100
// are read or the bytes end; registers not reached keep their values. How
// many records were read whole.
std::size_t ParseRegisterFileText(std::string_view bytes, RegisterTable& registers);

// Whether bytes are a register file, so that replacing them loses nothing.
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
    int error = 0;          // why an unreadable file could not be read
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
// less the umask. Empty on success, otherwise why it failed; the old file is
// then intact.
std::string ReplaceRegisterFile(const std::string& path, const std::string& text, unsigned newFilePermissions);

}  // namespace kelvo
