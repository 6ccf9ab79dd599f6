// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/register_file.h"

#include "engine/file_lock.h"
#include "engine/number_text.h"
#include "engine/own_links.h"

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
        pos_ = end;
        skipBlanks();
        takeDelimiter();
        return true;
    }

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

// The bytes of a register file, up to the read limit; none when it is
// missing, unreadable or not a plain file. Non-blocking, so that a FIFO in
// the file's place cannot hang the calculator.
std::string FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(RegisterFileReadLimit);
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        bytes.resize(filled);
    }
    ::close(fd);
    return bytes;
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
        text += NameField(FixedName(entry.Name));
        text += "\r\n";
        if (!(entry.Value < 0)) text += ' ';
        text += GeneralText(entry.Value);
        text += ' ';
    }
    return text;
}

void ParseRegisterFileText(std::string_view bytes, RegisterTable& registers) {
    FieldReader reader(bytes);
    std::string name;
    for (RegisterEntry& entry : registers) {
        if (!reader.readText(name)) return;
        entry.Name = FixedName(name);
        double value = 0;
        if (!reader.readNumber(value)) return;
        entry.Value = value;
    }
}

void LoadRegisterFile(const std::string& path, RegisterTable& registers) {
    ParseRegisterFileText(FileBytes(path), registers);
}

SaveResult SaveRegisterFile(const std::string& path, const RegisterTable& registers, const RegisterMask& changed,
                            std::chrono::milliseconds lockPatience, unsigned newFilePermissions) {
    const LinkTarget target = FollowOwnLinks(path);
    if (!target.error.empty()) return {false, target.error};
    const std::string& file = target.path;
    const std::string directory = DirectoryOf(file);
    const FileLock lock(file + ".lock", lockPatience, newFilePermissions);

    // The file as another calculator may have left it since this one started;
    // registers it does not reach (or all, without a file) are this run's.
    RegisterTable merged = registers;
    ParseRegisterFileText(FileBytes(file), merged);
    for (std::size_t i = 0; i < merged.size(); ++i)
        if (changed[i]) merged[i] = registers[i];

    std::string temporary = directory + "/.CalcRegs.CARE.XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {false, ErrorText("cannot create a file in the folder")};

    const auto fail = [&](const char* what) {
        SaveResult result{false, ErrorText(what)};
        ::close(fd);
        ::unlink(temporary.c_str());
        return result;
    };
    if (::fchmod(fd, ModeFor(file, newFilePermissions)) != 0) return fail("cannot set the file's permissions");
    if (!WriteAll(fd, RegisterFileText(merged))) return fail("cannot write the registers");
    if (::fsync(fd) != 0) return fail("cannot flush the registers to disk");
    if (::close(fd) != 0) {
        SaveResult result{false, ErrorText("cannot finish writing the registers")};
        ::unlink(temporary.c_str());
        return result;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        SaveResult result{false, ErrorText("cannot replace the register file")};
        ::unlink(temporary.c_str());
        return result;
    }
    // Make the rename itself durable.
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace kelvo
