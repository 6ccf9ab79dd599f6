// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program as a user would (fresh home, settings and working folders)
// and waits until the X server reports its window mapped.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace kelvo::bench {

double Now();  // monotonic seconds

struct Launched {
    pid_t pid = -1;
    Window window = 0;
    double secondsToMap = 0;  // from just before fork and exec to MapNotify
    std::string folder;       // HOME, settings and working folder of the run
};

// Listens on the root window for top-level windows being mapped; make one
// before launching so that no MapNotify can be missed.
class MapWatcher {
public:
    explicit MapWatcher(Display* display);
    // Runs the program and waits for a window carrying its _NET_WM_PID to be
    // mapped and viewable. Exits the process with a message after timeout.
    Launched Launch(const std::string& program, double timeoutSeconds);

private:
    Display* display_;
    Atom pidAtom_;
};

// Processes X events (none are needed) for a while, so the server queue stays short.
void Idle(Display* display, double seconds);

// Ends the program (SIGTERM, then SIGKILL after two seconds) and removes its folders.
void Stop(Launched& launched);

}  // namespace kelvo::bench
