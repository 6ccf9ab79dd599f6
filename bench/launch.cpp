// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fork and exec with a private environment, MapNotify on the root window,
// and an orderly end of the program and its temporary folders.
#include "bench/launch.h"

#include <X11/Xatom.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace kelvo::bench {
namespace {

// std::exit runs atexit handlers and static destructors, but not the destructors of the callers'
// locals.
[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // The pid is kept only when the property is exactly one 32-bit CARDINAL; anything else leaves
    // -1, which no launched child has.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    // XFree runs whenever Xlib handed back data, even data that was not used.
    if (data) XFree(data);
    return pid;
}

// Returns true once an event is queued, false when the deadline passes first; between the two it
// sleeps on the connection's socket.
bool WaitForEvent(Display* display, double deadline) {
    while (!XPending(display)) {
        const double left = deadline - Now();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        // The extra millisecond keeps a remainder under one millisecond from becoming a zero
        // timeout: 0.0004 s left waits 1 ms.
        poll(&fd, 1, static_cast<int>(left * 1000) + 1);
    }
    return true;
}

}  // namespace

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

MapWatcher::MapWatcher(Display* display)
    : display_(display), pidAtom_(XInternAtom(display, "_NET_WM_PID", False)) {
    // SubstructureNotify on the root window reports the maps of top-level windows; XSync makes the
    // selection take effect before any launch, so an early map is not missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

Launched MapWatcher::Launch(const std::string& program, double timeoutSeconds) {
    char folderTemplate[] = "/tmp/kelvo-bench-XXXXXX";
    if (!mkdtemp(folderTemplate)) Die("cannot make a temporary folder");
    Launched run;
    run.folder = folderTemplate;
    for (const char* sub : {"/config", "/cache", "/data", "/runtime", "/work"})
        std::filesystem::create_directory(run.folder + sub);
    // Owner-only permissions, as a runtime folder needs.
    std::filesystem::permissions(run.folder + "/runtime", std::filesystem::perms::owner_all);

    // The child runs in a folder of its own, so a relative path must be made
    // absolute first.
    const std::string path = std::filesystem::absolute(program).string();
    // Taken before fork, so secondsToMap includes the fork and the exec.
    const double start = Now();
    run.pid = fork();
    if (run.pid < 0) Die("fork failed");
    // The child gets its home and XDG folders inside the new folder and no QT_QPA_PLATFORM, so it
    // picks its platform itself; exit status 126 means the chdir failed, 127 the exec.
    if (run.pid == 0) {
        setenv("HOME", run.folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (run.folder + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (run.folder + "/cache").c_str(), 1);
        setenv("XDG_DATA_HOME", (run.folder + "/data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (run.folder + "/runtime").c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        if (chdir((run.folder + "/work").c_str()) != 0) _exit(126);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    const double deadline = start + timeoutSeconds;
    while (WaitForEvent(display_, deadline)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify) continue;
        // Read at the event, before the property and attribute round trips add their time.
        const double mapped = Now();
        const Window window = event.xmap.window;
        // A map by any other process is skipped, as is a window that is not viewable.
        if (WindowPid(display_, window, pidAtom_) != run.pid) continue;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) continue;
        run.window = window;
        run.secondsToMap = mapped - start;
        return run;
    }
    // On a timeout the child and its folder are cleaned up before Die exits.
    Stop(run);
    Die(program + ": no window was mapped within the time allowed");
}

// Events are read and dropped, so the queue does not grow while waiting.
void Idle(Display* display, double seconds) {
    const double deadline = Now() + seconds;
    while (WaitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

void Stop(Launched& launched) {
    if (launched.pid > 0) {
        // SIGTERM first, then polling every 10 ms for up to 2 s, then SIGKILL and a blocking wait.
        kill(launched.pid, SIGTERM);
        const double deadline = Now() + 2;
        int status = 0;
        while (waitpid(launched.pid, &status, WNOHANG) == 0) {
            if (Now() > deadline) {
                kill(launched.pid, SIGKILL);
                waitpid(launched.pid, &status, 0);
                break;
            }
            usleep(10000);
        }
        // pid is reset to -1, so a second Stop sends no signal.
        launched.pid = -1;
    }
    if (!launched.folder.empty()) std::filesystem::remove_all(launched.folder);
}

}  // namespace kelvo::bench
