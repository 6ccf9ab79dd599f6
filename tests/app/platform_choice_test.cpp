// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window system chosen for each environment: X wherever it is reachable,
// Wayland desktops included, Qt's Wayland platform where there is no X, and
// the user's QT_QPA_PLATFORM above all.
#include "app/platform_choice.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kelvo {
namespace {

// Each row gives ChoosePlatform an environment and checks both the platform it asks Qt for and
// whether it needs an X server. An expected platform of "" is what the rows want when
// QT_QPA_PLATFORM is set, or when there is no display at all. For example, "wayland;xcb" with
// DISPLAY ":0" must give "" and no X server, so the user's list is left for Qt to try.
TEST(PlatformChoice, FollowsTheEnvironment) {
    struct Case {
        const char* what;
        DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, runtime folder, plugin
        PlatformChoice expected;         // platform asked of Qt, X server needed
    };
    // The rows pin down the preference: with DISPLAY ":0" a Wayland desktop still gets "xcb" and
    // an X server. Only with DISPLAY empty does "wayland" come back, and it comes back whether the
    // plugin flag is true or false.
    const Case cases[] = {
        {"an X desktop", {"", ":0", "", "", false}, {"xcb", true}},
        {"a Wayland desktop with XWayland takes X", {"", ":0", "wayland-0", "/run/user/1", true}, {"xcb", true}},
        {"a Wayland desktop without XWayland is Qt's Wayland", {"", "", "wayland-0", "/run/user/1", true},
         {"wayland", false}},
        {"the same without the plugin still asks for it", {"", "", "wayland-0", "/run/user/1", false},
         {"wayland", false}},
        {"no display at all still needs X", {"", "", "", "", true}, {"", true}},
        {"the user's offscreen wins", {"offscreen", "", "", "", false}, {"", false}},
        {"the user's offscreen wins over X", {"offscreen", ":0", "", "", false}, {"", false}},
        {"the user's Wayland wins over XWayland", {"wayland", ":0", "wayland-0", "", true}, {"", false}},
        {"the user's xcb needs its server", {"xcb", ":1", "wayland-0", "", false}, {"", true}},
        {"the user's xcb with options", {"xcb:nograb", ":1", "", "", false}, {"", true}},
        {"the user's list is Qt's to try", {"wayland;xcb", ":0", "wayland-0", "", false}, {"", false}},
    };
    for (const Case& c : cases) {
        // Labels any failure inside this pass with the row's text, since every row runs through
        // the same two expectations.
        SCOPED_TRACE(c.what);
        const PlatformChoice choice = ChoosePlatform(c.environment);
        EXPECT_EQ(choice.platform, c.expected.platform);
        EXPECT_EQ(choice.needsXServer, c.expected.needsXServer);
    }
}

// A runtime folder of its own with a listening socket in it, standing in for
// a Wayland compositor's: the check only connects.
class WaylandSocket {
public:
    // mkdtemp writes the unique folder name into pattern's own buffer, which std::string::data()
    // makes writable. The socket is named "wayland-kelvo" inside that folder, so rows can name it
    // relative to the folder or by its full path.
    WaylandSocket() {
        std::string pattern = std::filesystem::temp_directory_path() / "kelvo-runtime-XXXXXX";
        folder_ = ::mkdtemp(pattern.data());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder_ + "/wayland-kelvo";
        // Copying at most sizeof - 1 bytes keeps the last byte as the zero from address{}, so
        // sun_path stays terminated even when the path is cut.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // listen only runs once bind has succeeded. listening_ is true only when both succeed, and
        // the test asserts this before any row relies on the socket.
        listening_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(socket_, 4) == 0;
    }
    // Closing the socket first and then removing the whole folder also deletes the socket file
    // that bind left in it.
    ~WaylandSocket() {
        ::close(socket_);
        std::filesystem::remove_all(folder_);
    }
    const std::string& folder() const { return folder_; }
    bool listening() const { return listening_; }

private:
    std::string folder_;
    int socket_ = -1;
    bool listening_ = false;
};

// MissingDisplay is given the same choice ChoosePlatform makes, so each reason follows the
// platform actually chosen. "wayland-gone" sits in the real folder, but nothing listens on it.
TEST(PlatformChoice, NamesWhatIsMissing) {
    const WaylandSocket wayland;
    ASSERT_TRUE(wayland.listening());
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        const char* reason;  // nullptr: the window can open
    };
    const Case cases[] = {
        {"nothing set", {"", "", "", "", true}, "DISPLAY is not set"},
        // A display number no X server here listens on.
        {"no X server", {"", ":9999", "", "", true}, "cannot open the display ':9999'"},
        {"Wayland without Qt's plugin", {"", "", "wayland-kelvo", wayland.folder(), false},
         "no Qt Wayland plugin for the Wayland display 'wayland-kelvo': install the package qt6-wayland"},
        {"Wayland display that does not answer", {"", "", "wayland-gone", wayland.folder(), true},
         "cannot open the Wayland display 'wayland-gone'"},
        {"Wayland display without a runtime folder", {"", "", "wayland-kelvo", "", true},
         "cannot open the Wayland display 'wayland-kelvo'"},
        {"Wayland display and Qt's plugin", {"", "", "wayland-kelvo", wayland.folder(), true}, nullptr},
        {"Wayland display named by its path", {"", "", wayland.folder() + "/wayland-kelvo", "", true}, nullptr},
        {"the user's offscreen", {"offscreen", "", "", "", false}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto missing = MissingDisplay(c.environment, ChoosePlatform(c.environment));
        if (c.reason == nullptr) {
            // gtest evaluates the streamed message only on failure, so *missing is read only when
            // a reason was wrongly returned.
            EXPECT_FALSE(missing) << *missing;
            continue;
        }
        ASSERT_TRUE(missing);
        // Every message must hold the row's reason and the note about --help and --version, and it
        // must fit on one line.
        EXPECT_NE(missing->find(c.reason), std::string::npos) << *missing;
        EXPECT_NE(missing->find("(--help and --version work without one)"), std::string::npos) << *missing;
        EXPECT_EQ(missing->find('\n'), std::string::npos) << *missing;
    }
}

}  // namespace
}  // namespace kelvo
