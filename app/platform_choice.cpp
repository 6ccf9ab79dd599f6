// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_choice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kelvo {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool XServerAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The Wayland display's socket, found as the Wayland client library finds it.
bool WaylandDisplayAnswers(const DisplayEnvironment& environment) {
    const std::string& name = environment.waylandDisplay;
    if (name[0] != '/' && environment.runtimeFolder.empty()) return false;
    const std::string path = name[0] == '/' ? name : environment.runtimeFolder + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Qt looks for platform plugins in its own folder, in the folder
// QT_QPA_PLATFORM_PLUGIN_PATH names and under each of QT_PLUGIN_PATH's.
bool WaylandPluginInstalled() {
    std::vector<std::filesystem::path> folders{KELVO_QT_PLATFORM_PLUGINS};
    if (const std::string platformFolder = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !platformFolder.empty())
        folders.emplace_back(platformFolder);
    const std::string pluginPath = Variable("QT_PLUGIN_PATH");
    for (std::size_t start = 0; start <= pluginPath.size();) {
        const std::size_t end = std::min(pluginPath.find(':', start), pluginPath.size());
        if (end > start) folders.push_back(std::filesystem::path(pluginPath.substr(start, end - start)) / "platforms");
        start = end + 1;
    }
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().filename().string().starts_with("libqwayland-")) return true;
    }
    return false;
}

}  // namespace

DisplayEnvironment ReadDisplayEnvironment() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("XDG_RUNTIME_DIR"),
            WaylandPluginInstalled()};
}

PlatformChoice ChoosePlatform(const DisplayEnvironment& environment) {
    if (!environment.qtPlatform.empty()) {
        // "xcb", or "xcb:option=value"; a list such as "wayland;xcb" is Qt's to try.
        const std::string name = environment.qtPlatform.substr(0, environment.qtPlatform.find(':'));
        return {"", name == "xcb"};
    }
    if (!environment.display.empty()) return {"xcb", true};
    // A Wayland desktop without XWayland: Qt's own Wayland support is all there is.
    if (!environment.waylandDisplay.empty()) return {"wayland", false};
    // Nothing to open a window on; Qt would try X.
    return {"", true};
}

std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment, const PlatformChoice& choice) {
    constexpr std::string_view withoutOne = " (--help and --version work without one)";
    if (choice.platform == "wayland") {
        // Qt would abort with a core dump on either.
        if (!environment.waylandPlugin)
            return "no X display (DISPLAY is not set) and no Qt Wayland plugin for the Wayland display '" +
                   environment.waylandDisplay + "': install the package qt6-wayland" + std::string(withoutOne);
        if (!WaylandDisplayAnswers(environment))
            return "cannot open the Wayland display '" + environment.waylandDisplay + "'" + std::string(withoutOne);
        return std::nullopt;
    }
    if (!choice.needsXServer) return std::nullopt;
    if (environment.display.empty())
        return "no display to open the window on: DISPLAY is not set" + std::string(withoutOne);
    if (!XServerAnswers(environment.display))
        return "cannot open the display '" + environment.display + "'" + std::string(withoutOne);
    return std::nullopt;
}

}  // namespace kelvo
