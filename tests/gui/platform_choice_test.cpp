// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window system chosen for each environment: X wherever it is reachable,
// Wayland desktops included, and the user's QT_QPA_PLATFORM above all.
#include "mainwindow/platform_choice.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(PlatformChoice, FollowsTheEnvironment) {
    struct Case {
        const char* what;
        DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
        PlatformChoice expected;         // platform asked of Qt, X server needed
    };
    const Case cases[] = {
        {"an X desktop", {"", ":0", ""}, {"xcb", true}},
        {"a Wayland desktop with XWayland takes X", {"", ":0", "wayland-0"}, {"xcb", true}},
        {"a Wayland desktop without XWayland is Qt's", {"", "", "wayland-0"}, {"", false}},
        {"no display at all still needs X", {"", "", ""}, {"", true}},
        {"the user's offscreen wins", {"offscreen", "", ""}, {"", false}},
        {"the user's offscreen wins over X", {"offscreen", ":0", ""}, {"", false}},
        {"the user's Wayland wins over XWayland", {"wayland", ":0", "wayland-0"}, {"", false}},
        {"the user's xcb needs its server", {"xcb", ":1", "wayland-0"}, {"", true}},
        {"the user's xcb with options", {"xcb:nograb", ":1", ""}, {"", true}},
        {"the user's list is Qt's to try", {"wayland;xcb", ":0", "wayland-0"}, {"", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlatformChoice choice = ChoosePlatform(c.environment);
        EXPECT_EQ(choice.platform, c.expected.platform);
        EXPECT_EQ(choice.needsXServer, c.expected.needsXServer);
    }
}

TEST(PlatformChoice, NamesWhatIsMissing) {
    const DisplayEnvironment none{"", "", ""};
    const auto unset = MissingDisplay(none, ChoosePlatform(none));
    ASSERT_TRUE(unset);
    EXPECT_NE(unset->find("DISPLAY is not set"), std::string::npos);
    EXPECT_NE(unset->find("--help and --version"), std::string::npos);

    // A display number no X server here listens on.
    const DisplayEnvironment gone{"", ":9999", ""};
    const auto unreachable = MissingDisplay(gone, ChoosePlatform(gone));
    ASSERT_TRUE(unreachable);
    EXPECT_NE(unreachable->find("cannot open the display ':9999'"), std::string::npos);

    const DisplayEnvironment offscreen{"offscreen", "", ""};
    EXPECT_FALSE(MissingDisplay(offscreen, ChoosePlatform(offscreen)));
}

}  // namespace
}  // namespace kelvo
