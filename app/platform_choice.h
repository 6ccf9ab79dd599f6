// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the calculator opens on, and whether it can: decided
// from the environment before Qt starts, so a missing display is one clear line.
#pragma once

#include <optional>
#include <string>

namespace kelvo {

// What decides it; an empty variable counts as unset.
struct DisplayEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM, the user's own choice
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string runtimeFolder;   // XDG_RUNTIME_DIR, where a Wayland display's socket is
    bool waylandPlugin = false;  // Qt's Wayland platform plugin is installed
};

DisplayEnvironment ReadDisplayEnvironment();

struct PlatformChoice {
    // The Qt platform to ask for; empty leaves it to the user's QT_QPA_PLATFORM or to Qt.
    std::string platform;
    // The window goes to the X server that DISPLAY names, so that server must answer first.
    bool needsXServer = false;

    bool operator==(const PlatformChoice&) const = default;
};

// The window's outline, its dragging and its stored position need what X
// offers (a shaped window, absolute placement), so X is taken wherever it is
// reachable, on a Wayland desktop through XWayland too; Qt's Wayland platform
// only where there is no X. A platform the user set in QT_QPA_PLATFORM wins.
PlatformChoice ChoosePlatform(const DisplayEnvironment& environment);

// Why the window cannot open, in one line, or nothing when the display it
// needs is there. Connects to the X server or the Wayland display the
// choice needs.
std::optional<std::string> MissingDisplay(const DisplayEnvironment& environment, const PlatformChoice& choice);

}  // namespace kelvo
