// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_file.h"

#include "engine/number_text.h"
#include "storage/own_links.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

// A longer number field is no number the calculator wrote; it loads as 0.
constexpr std::size_t NumberFieldLimit = 64;

// The value of a number field; one that is not a number reads as 0.
double FieldValue(std::string_view field) {
    if (field.size() > NumberFieldLimit) return 0;
    return StrictValue(field).value_or(0);
}

// Reads the fields of a register file the way sequential text input does:
// a text field, then a number field, each skipping leading blanks.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }

    // A quoted field runs to its closing quote; any other to the next comma
    // or line end. False when the bytes end before the field begins.
    bool readText(std::string& field) {
        skipBlanks();
        if (atEnd()) return false;
        field.clear();
        if (bytes_[pos_] == '"') {
            const auto close = bytes_.find('"', pos_ + 1);
            const auto end = close == std::string_view::npos ? bytes_.size() : close;
            field = bytes_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = std::min(bytes_.size(), end + 1);
            skipToDelimiter();
        } else {
            const auto end = findAny(",\r\n");
            field = bytes_.substr(pos_, end - pos_);
            pos_ = end;
        }
        takeDelimiter();
        return true;
    }

    // The field runs to the next blank, comma or line end; one that is not a
    // number reads as 0. False when the bytes end before the field begins.
    bool readNumber(double& value) {
        skipBlanks();
        if (atEnd()) return false;
        const auto end = findAny(" ,\r\n");
        const std::string_view field = bytes_.substr(pos_, end - pos_);
        value = FieldValue(field);
        numberField_ = field;
        pos_ = end;
        // The value's trailing blank, or a padding to the next name. Blanks
        // that run on to a line end close the value's line, unless there are
        // a whole name's worth of them: that is the next record's name, all
        // blank, as a writer that pads names to their 20 characters leaves
        // an empty one.
        const std::size_t blanksFrom = pos_;
        skipBlanks();
        const bool lineEnd = !atEnd() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
        if (!(lineEnd && pos_ - blanksFrom >= RegisterNameLength)) takeDelimiter();
        return true;
    }

    // The text of the number field read last.
    std::string_view numberField() const { return numberField_; }

    // Nothing but blanks, tabs and line ends from here to the end.
    bool onlySpaceLeft() const { return bytes_.find_first_not_of(" \t\r\n", pos_) == std::string_view::npos; }

private:
    void skipBlanks() {
        while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
    }
    std::size_t findAny(const char* set) const {
        const auto found = bytes_.find_first_of(set, pos_);
        return found == std::string_view::npos ? bytes_.size() : found;
    }
    void skipToDelimiter() { pos_ = findAny(",\r\n"); }
    void takeDelimiter() {
        if (atEnd()) return;
        if (bytes_[pos_] == ',') {
            ++pos_;
        } else if (bytes_[pos_] == '\r') {
            ++pos_;
            if (!atEnd() && bytes_[pos_] == '\n') ++pos_;
        } else if (bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::string_view numberField_;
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
    for (const RegisterEntry& entry : registers) {
        text += NameField(FixedName(entry.name));
        text += "\r\n";
        if (!(entry.value < 0)) text += ' ';
        text += GeneralText(entry.value);
        text += ' ';
    }
    return text;
}

std::size_t ParseRegisterFileText(std::string_view bytes, RegisterTable& registers) {
    FieldReader reader(bytes);
    std::string name;
    std::size_t records = 0;
    for (RegisterEntry& entry : registers) {
        if (!reader.readText(name)) break;
        entry.name = FixedName(name);
        double value = 0;
        if (!reader.readNumber(value)) break;
        entry.value = value;
        ++records;
    }
    return records;
}


bool IsRegisterFileText(std::string_view bytes) {
    FieldReader reader(bytes);
    if (reader.onlySpaceLeft()) return true;
    std::string name;
    for (std::size_t record = 0; record < RegisterCount; ++record) {
        // A file cut short may end anywhere after its first whole record.
        if (!reader.readText(name)) return true;
        double value = 0;
        if (!reader.readNumber(value)) return record > 0;
        const std::string_view field = reader.numberField();
        if (field.size() > NumberFieldLimit || !StrictValue(field)) return false;
    }
    return reader.onlySpaceLeft();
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
        reading.cause = ErrorText("it cannot be read");
        return reading;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reading.verdict = Verdict::Unreadable;
        reading.cause = ErrorText("it cannot be read");
    } else if (!S_ISREG(info.st_mode)) {
        reading.verdict = Verdict::NotPlainFile;
        reading.cause = "it is not a plain file";
    } else {
        reading.identity = IdentityFrom(info);
        reading.bytes.resize(RegisterFileReadLimit);
        std::size_t filled = 0;
        bool failed = false;
        while (filled < reading.bytes.size()) {
            const ssize_t n = ::read(fd, reading.bytes.data() + filled, reading.bytes.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        reading.bytes.resize(filled);
        if (failed) {
            reading.verdict = Verdict::Unreadable;
            reading.cause = ErrorText("it cannot be read");
        } else if (static_cast<std::size_t>(info.st_size) > RegisterFileReadLimit) {
            reading.verdict = Verdict::TooLarge;
            reading.cause = "it is larger than any register file (over 1 MiB)";
        } else if (!IsRegisterFileText(reading.bytes)) {
            reading.verdict = Verdict::NotRegisterFile;
            reading.cause = "it is not a register file";
        } else {
            reading.verdict = Verdict::RegisterFile;
        }
    }
    ::close(fd);
    return reading;
}

std::string ReplaceRegisterFile(const std::string& path, const std::string& text, unsigned newFilePermissions,
                                const timespec* modified) {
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
    if (modified) {
        const timespec times[2] = {{0, UTIME_OMIT}, *modified};
        if (::futimens(fd, times) != 0) return fail("cannot set the file's time");
    }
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
