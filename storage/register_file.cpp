// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_file.h"

#include "engine/number_text.h"
#include "storage/own_links.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

// A longer number field is no number the calculator wrote.
constexpr std::size_t NumberFieldLimit = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads the records one line at a time. Only a line end ends a name, so
// nothing a name holds (a comma, blanks, NULs, or nothing at all) can move a
// later record; only a value that is not a number stops the reading, and the
// file is then no register file.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    ParsedRegisterFile Read(const RegisterTable& start) {
        ParsedRegisterFile file;
        file.table = start;
        if (OnlySpaceFrom(0)) return file;
        std::size_t pos = 0;
        while (file.places.size() < RegisterCount) {
            RecordPlace place;
            place.nameBegin = pos;
            place.nameEnd = LineEndFrom(pos);
            if (place.nameEnd == bytes_.size()) break;  // cut short in a name line
            place.valueBegin = AfterLineEnd(place.nameEnd);
            std::size_t token = place.valueBegin;
            while (token < bytes_.size() && IsBlank(bytes_[token])) ++token;
            if (token == bytes_.size()) break;  // cut short before a value
            place.valueEnd = token;
            while (place.valueEnd < bytes_.size() && !IsBlank(bytes_[place.valueEnd]) && !IsLineEnd(bytes_[place.valueEnd]))
                ++place.valueEnd;
            const std::string_view field = bytes_.substr(token, place.valueEnd - token);
            // A number as the calculator writes it: no group separators, no words.
            const bool plain = field.size() <= NumberFieldLimit && field.find_first_not_of("0123456789+-.Ee") == std::string_view::npos;
            const std::optional<double> value = plain ? StrictValue(field) : std::nullopt;
            if (!value) {
                file.registerFile = false;
                return file;
            }
            RegisterEntry& entry = file.table[file.places.size()];
            entry.name = NameIn(bytes_.substr(place.nameBegin, place.nameEnd - place.nameBegin));
            entry.value = *value;
            file.places.push_back(place);
            // The blank after the value; the rest of its line is the next name.
            pos = place.valueEnd;
            file.separated = pos < bytes_.size() && IsBlank(bytes_[pos]);
            if (file.separated) ++pos;
            file.end = pos;
        }
        // No whole record at all is some other text; after the hundredth
        // there may be nothing but blanks and line ends.
        if (file.places.empty() || (file.places.size() == RegisterCount && !OnlySpaceFrom(file.end)))
            file.registerFile = false;
        return file;
    }

private:
    std::size_t LineEndFrom(std::size_t pos) const {
        while (pos < bytes_.size() && !IsLineEnd(bytes_[pos])) ++pos;
        return pos;
    }
    // Past a line end of any kind: CR LF, LF or CR.
    std::size_t AfterLineEnd(std::size_t pos) const {
        if (pos < bytes_.size() && bytes_[pos] == '\r') {
            ++pos;
            if (pos < bytes_.size() && bytes_[pos] == '\n') ++pos;
        } else if (pos < bytes_.size() && bytes_[pos] == '\n') {
            ++pos;
        }
        return pos;
    }
    bool OnlySpaceFrom(std::size_t pos) const {
        return bytes_.find_first_not_of(" \t\r\n", pos) == std::string_view::npos;
    }
    // A name with a comma or leading blanks is written in double quotes, as
    // older readers cut those; only such a quoted name is taken out of its
    // quotes, so any other name that happens to begin with one reads back
    // as it was written.
    static std::string NameIn(std::string_view line) {
        if (line.size() >= 2 && line.front() == '"') {
            const auto close = line.find('"', 1);
            const std::string_view inner = line.substr(1, close == std::string_view::npos ? 0 : close - 1);
            const bool quotedByWriter = inner.find(',') != std::string_view::npos ||
                                        (!inner.empty() && (inner.front() == ' ' || inner.front() == '\t'));
            if (close != std::string_view::npos && quotedByWriter &&
                line.find_first_not_of(" \t", close + 1) == std::string_view::npos)
                line = inner;
        }
        std::string name(line.substr(0, RegisterNameLength));
        name.resize(RegisterNameLength, ' ');
        return name;
    }

    std::string_view bytes_;
};

std::string FixedName(std::string name) {
    name.resize(RegisterNameLength, ' ');
    return name;
}

// The reader cuts a name at a comma or a line break and skips the blanks and
// tabs that begin it, so an all-blank name line vanishes into the previous
// value's trailing blanks; any of these would shift every later record. Such
// names are written in quotes, which the reader takes whole.
std::string NameField(const std::string& name) {
    const bool cut = name.find_first_of(",\r\n") != std::string::npos || name.front() == ' ' || name.front() == '\t';
    if (cut && name.find('"') == std::string::npos) return '"' + name + '"';
    return name;
}

// The value's print form without its closing blank: a blank or "-", then
// its plain text.
std::string ValueField(double value) { return (value < 0 ? "" : " ") + GeneralText(value); }

std::string RecordText(const RegisterEntry& entry) {
    return NameField(FixedName(entry.name)) + "\r\n" + ValueField(entry.value) + ' ';
}

std::string ErrorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The process's umask. Reading it with umask() means setting it for a
// moment, and a file another thread made in that moment would take the wrong
// permissions; the kernel reports it without that.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The mode the new file gets: the old file's when it is a plain file,
// otherwise what the umask leaves of the permissions asked for.
mode_t ModeFor(const std::string& path, unsigned newFilePermissions) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    return static_cast<mode_t>(newFilePermissions) & ~CurrentUmask();
}

}  // namespace

std::string RegisterFileText(const RegisterTable& registers) {
    std::string text;
    text.reserve(registers.size() * 48);
    for (const RegisterEntry& entry : registers) text += RecordText(entry);
    return text;
}

ParsedRegisterFile ParseRegisterFile(std::string_view bytes, const RegisterTable& start) {
    return RecordReader(bytes).Read(start);
}

std::size_t ParseRegisterFileText(std::string_view bytes, RegisterTable& registers) {
    ParsedRegisterFile file = ParseRegisterFile(bytes, registers);
    registers = file.table;
    return file.places.size();
}

bool IsRegisterFileText(std::string_view bytes) { return ParseRegisterFile(bytes).registerFile; }

std::string PatchedRegisterFileText(std::string_view bytes, const ParsedRegisterFile& read,
                                    const RegisterTable& registers) {
    struct Patch {
        std::size_t begin, end;
        std::string text;
    };
    std::vector<Patch> patches;
    bool changed = false;
    for (std::size_t i = 0; i < RegisterCount; ++i) {
        const RegisterEntry& was = read.table[i];
        const RegisterEntry& is = registers[i];
        const bool name = was.name != is.name;
        const bool value = std::bit_cast<std::uint64_t>(was.value) != std::bit_cast<std::uint64_t>(is.value);
        changed = changed || name || value;
        if (i >= read.places.size()) continue;
        const RecordPlace& place = read.places[i];
        if (name) patches.push_back({place.nameBegin, place.nameEnd, NameField(is.name)});
        if (value) patches.push_back({place.valueBegin, place.valueEnd, ValueField(is.value)});
    }
    if (!changed) return std::string(bytes);
    std::string text(bytes);
    // The records the file lacks take the place of what follows the last one
    // read (line ends, or a record cut short).
    if (read.places.size() < RegisterCount) {
        std::string added = read.separated ? "" : " ";
        for (std::size_t i = read.places.size(); i < RegisterCount; ++i) added += RecordText(registers[i]);
        text.replace(read.end, std::string::npos, added);
    }
    for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch)
        text.replace(patch->begin, patch->end - patch->begin, patch->text);
    return text;
}

bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

namespace {

FileIdentity IdentityFrom(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

}  // namespace

FileIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return IdentityFrom(info);
}

FileReading ReadRegisterFile(const std::string& path) {
    using Verdict = FileReading::Verdict;
    FileReading reading;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return reading;
        reading.verdict = Verdict::Unreadable;
        reading.error = errno;
        return reading;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reading.verdict = Verdict::Unreadable;
        reading.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        reading.verdict = Verdict::NotPlainFile;
    } else {
        reading.identity = IdentityFrom(info);
        reading.bytes.resize(RegisterFileReadLimit);
        std::size_t filled = 0;
        int failed = 0;
        while (filled < reading.bytes.size()) {
            const ssize_t n = ::read(fd, reading.bytes.data() + filled, reading.bytes.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = errno;
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        reading.bytes.resize(filled);
        if (failed) {
            reading.verdict = Verdict::Unreadable;
            reading.error = failed;
        } else if (static_cast<std::size_t>(info.st_size) > RegisterFileReadLimit) {
            reading.verdict = Verdict::TooLarge;
        } else if (!IsRegisterFileText(reading.bytes)) {
            reading.verdict = Verdict::NotRegisterFile;
        } else {
            reading.verdict = Verdict::RegisterFile;
        }
    }
    ::close(fd);
    return reading;
}

std::string ReplaceRegisterFile(const std::string& path, const std::string& text, unsigned newFilePermissions) {
    const std::string directory = DirectoryOf(path);
    std::string temporary = directory + "/.CalcRegs.CARE.XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return ErrorText("cannot create a file in the folder");

    const auto fail = [&](const char* what) {
        std::string error = ErrorText(what);
        ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    };
    if (::fchmod(fd, ModeFor(path, newFilePermissions)) != 0) return fail("cannot set the file's permissions");
    if (!WriteAll(fd, text)) return fail("cannot write the registers");
    if (::fsync(fd) != 0) return fail("cannot flush the registers to disk");
    if (::close(fd) != 0) {
        std::string error = ErrorText("cannot finish writing the registers");
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = ErrorText("cannot replace the register file");
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the rename itself durable.
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace kelvo
