// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's folder follows the XDG base directory rules.
#include "storage/register_file_place.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace kelvo {
namespace {

// A null pointer or a relative path, the empty one included, is not absolute, so an unset or
// relative variable falls through to the next choice.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Drops trailing slashes but always keeps one character: "/home/u//" becomes "/home/u", and "/"
// stays "/".
std::string WithoutTrailingSlashes(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}

}  // namespace

std::optional<std::string> DataFolderRegisterPath(const char* xdgDataHome, const char* home,
                                                  const char* accountHome) {
    std::string dataHome;
    // The first absolute folder wins: the data home as given, then the home plus .local/share,
    // then the account's home plus .local/share.
    if (IsAbsolute(xdgDataHome))
        dataHome = WithoutTrailingSlashes(xdgDataHome);
    else if (IsAbsolute(home))
        dataHome = WithoutTrailingSlashes(home) + "/.local/share";
    else if (IsAbsolute(accountHome))
        dataHome = WithoutTrailingSlashes(accountHome) + "/.local/share";
    else
        return std::nullopt;
    // A data home of "/" would otherwise give a path that starts with two slashes; cleared, it
    // gives "/kelvos-calculator/" followed by the file name.
    if (dataHome == "/") dataHome.clear();
    return dataHome + "/kelvos-calculator/" + RegisterFileName;
}

std::string AccountHome() {
    // sysconf returns -1 when the system sets no size, so the buffer then starts at 16384 bytes.
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the buffer was too small, so it is doubled and the lookup tried again; any
    // other result ends the loop, with `found` null when no entry was found.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An empty result is not absolute, so DataFolderRegisterPath treats it as no home.
    return found && found->pw_dir ? found->pw_dir : "";
}

std::string MakeOwnerOnlyFolders(const RegisterFilePlace& place) {
    // Places that are not owner-only get no folders made.
    if (!place.ownerOnly) return {};
    // Each slash after the first character ends one folder, so "/a/b/f" makes "/a" and then
    // "/a/b". The last part, the file, is never made. A relative name with no slash makes nothing.
    for (auto slash = place.path.find('/', 1); slash != std::string::npos; slash = place.path.find('/', slash + 1)) {
        const std::string folder = place.path.substr(0, slash);
        // A folder that already exists counts as made and keeps its own permissions; 0700, less
        // the umask, applies only to folders made here.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make the folder " + folder + ": " + std::strerror(errno);
    }
    return {};
}

RegisterFilePlace ChooseRegisterFilePlace(const std::optional<std::string>& namedFile, bool inDataFolder,
                                          const char* xdgDataHome, const char* home, const char* accountHome) {
    // A named file wins over the data folder and is never owner-only.
    if (namedFile) return {*namedFile, false};
    if (inDataFolder) {
        if (const auto path = DataFolderRegisterPath(xdgDataHome, home, accountHome)) return {*path, true};
    }
    // Neither asked for, or no data folder found: the default place, with RegisterFileName in the
    // current folder and not owner-only.
    return {};
}

}  // namespace kelvo
