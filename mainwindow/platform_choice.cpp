// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/platform_choice.h"

#include <xcb/xcb.h>

#include <cstdlib>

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

}  // namespace

DisplayEnvironment ReadDisplayEnvironment() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
}

PlatformChoice ChoosePlatform(const DisplayEnvironment& environment) {
    if (!environment.qtPlatform.empty()) {
        // "xcb", or "xcb:option=value"; a list such as "wayland;xcb" is Qt's to try.
        const std::string name = environment.qtPlatform.substr(0, environment.qtPlatform.find(':'));
        return {"", name == "xcb"};
    }
    if (!environment.display.empty()) return {"xcb", true};
    // A Wayland desktop without XWayland: Qt's own Wayland support is all there is.
    if (!environment.waylandDisplay.empty()) return {"", false};
    // Nothing to open a window on; Qt would try X.
    return {"", true};
}

std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment, const PlatformChoice& choice) {
    constexpr const char* withoutOne = " (--help and --version work without one)";
    if (!choice.needsXServer) return std::nullopt;
    if (environment.display.empty()) return std::string("no display to open the window on: DISPLAY is not set") + withoutOne;
    if (!XServerAnswers(environment.display))
        return "cannot open the display '" + environment.display + "'" + withoutOne;
    return std::nullopt;
}

}  // namespace kelvo
