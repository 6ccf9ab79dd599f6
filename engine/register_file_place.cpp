// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's folder follows the XDG base directory rules.
#include "engine/register_file_place.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace kelvo {
namespace {

// An unset (null) or relative value does not count, so DataFolderRegisterPath falls through to the
// next choice instead of building a path relative to the working folder.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Strips every trailing slash but keeps a lone root: "/home/u//" becomes "/home/u", while "/"
// stays "/".
std::string WithoutTrailingSlashes(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}

}  // namespace

std::optional<std::string> DataFolderRegisterPath(const char* xdgDataHome, const char* home) {
    std::string dataHome;
    if (IsAbsolute(xdgDataHome))
        dataHome = WithoutTrailingSlashes(xdgDataHome);
    else if (IsAbsolute(home))
        dataHome = WithoutTrailingSlashes(home) + "/.local/share";
    else
        return std::nullopt;
    // A data home of the root alone is emptied so the join gives
    // "/kelvos-calculator/CalcRegs.CARE" rather than a path starting with a double slash.
    if (dataHome == "/") dataHome.clear();
    return dataHome + "/kelvos-calculator/" + RegisterFileName;
}

SaveResult SaveRegisterFileAt(const RegisterFilePlace& place, const RegisterTable& registers,
                              const RegisterMask& changed) {
    // A file named by the user is saved as it stands, with the process's umask and no folders
    // made.
    if (!place.ownerOnly) return SaveRegisterFile(place.path, registers, changed);
    // New files take the umask's permissions; an existing file keeps its own.
    const mode_t previousMask = ::umask(077);
    SaveResult result;
    // The search starts past the first byte so a leading slash yields no empty folder name; for
    // "/a/b/f" it makes "/a", then "/a/b", never the file itself.
    for (auto slash = place.path.find('/', 1); slash != std::string::npos; slash = place.path.find('/', slash + 1)) {
        const std::string folder = place.path.substr(0, slash);
        // EEXIST passes whatever the existing entry is, so folders already there, with their own
        // permissions, are left as they are.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            result = {false, "cannot make the folder " + folder + ": " + std::strerror(errno)};
            break;
        }
    }
    // The umask is put back below on both paths, whether the folders were made or not.
    if (result.ok) result = SaveRegisterFile(place.path, registers, changed);
    ::umask(previousMask);
    return result;
}

// A named file wins over the data folder; the data folder is used only when asked for and a path
// can be built from the environment, else the place is default-constructed.
RegisterFilePlace ChooseRegisterFilePlace(const std::optional<std::string>& namedFile, bool inDataFolder,
                                          const char* xdgDataHome, const char* home) {
    if (namedFile) return {*namedFile, false};
    if (inDataFolder) {
        if (const auto path = DataFolderRegisterPath(xdgDataHome, home)) return {*path, true};
    }
    return {};
}

}  // namespace kelvo
