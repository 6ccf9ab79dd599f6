// The register file's folder follows the XDG base directory rules.
#include "register_file_place.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace kelvo {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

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
    if (dataHome == "/") dataHome.clear();
    return dataHome + "/kelvos-calculator/" + RegisterFileName;
}

std::optional<std::string> MakeOwnerOnlyFolders(const std::string& filePath) {
    for (auto slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1)) {
        const std::string folder = filePath.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make the folder " + folder + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

RegisterFilePlace ChooseRegisterFilePlace(const std::optional<std::string>& namedFile, bool inDataFolder,
                                          const char* xdgDataHome, const char* home) {
    if (namedFile) return {*namedFile, false};
    if (inDataFolder) {
        if (const auto path = DataFolderRegisterPath(xdgDataHome, home)) return {*path, true};
    }
    return {};
}

}  // namespace kelvo
