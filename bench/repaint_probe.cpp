// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Repaint latency of the real window: the time from an XTest key press to the
// first X Damage on the display's rectangle, over many presses of a digit, of
// Enter, and of the digit that completes "Sto 0 1", which changes a register
// and so leaves a write of the register file pending behind it. No hook in
// the program: only what the X server sees.
// Usage: repaint_probe PRESSES PROGRAM X,Y,W,H   (the display's rectangle in
// window pixels; DISPLAY must be set)
#include "bench/launch.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool meets(const XRectangle& r) const {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
};

// Seconds from the press to a damage that meets the display, or a negative
// value when none came within a second.
double PressAndWait(Display* display, int damageEvent, const Rect& area, KeyCode key) {
    const double pressed = kelvo::bench::Now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    const double deadline = pressed + 1;
    while (kelvo::bench::Now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (area.meets(damage.area)) return kelvo::bench::Now() - pressed;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }
    return -1;
}

// Clicks the Sto key (it has no keyboard key) at its place in the window.
void ClickSto(Display* display, Window window) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 113, 92, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void Report(const char* what, std::vector<double> ms, int missed) {
    if (ms.empty()) {
        std::printf("  %-8s no repaint seen\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    std::printf("  %-8s median %6.2f ms  p95 %6.2f ms  max %6.2f ms  (%zu presses, %d without repaint)\n", what,
                median, p95, ms.back(), ms.size(), missed);
}

}  // namespace

int main(int argc, char* argv[]) {
    Rect area;
    if (argc != 4 || std::sscanf(argv[3], "%d,%d,%d,%d", &area.x, &area.y, &area.w, &area.h) != 4) {
        std::fprintf(stderr, "usage: %s PRESSES PROGRAM X,Y,W,H\n", argv[0]);
        return 2;
    }
    const int presses = std::max(2, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, major = 0, minor = 0, xtestEvent = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &damageError, &major, &minor)) {
        std::fprintf(stderr, "needs an X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    kelvo::bench::MapWatcher watcher(display);
    kelvo::bench::Launched run = watcher.Launch(argv[2], 30);
    XSetInputFocus(display, run.window, RevertToParent, CurrentTime);
    // Let the first paint and the focus change settle before measuring.
    kelvo::bench::Idle(display, 1.0);
    const Damage damage = XDamageCreate(display, run.window, XDamageReportRawRectangles);

    const KeyCode digit = XKeysymToKeycode(display, XK_5);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    const KeyCode zero = XKeysymToKeycode(display, XK_0);
    const KeyCode one = XKeysymToKeycode(display, XK_1);
    enum Kind { Digit, Enter, Store };
    std::vector<double> ms[3];
    int missed[3] = {};
    for (int i = 0; i < presses; ++i) {
        const Kind kind = static_cast<Kind>(i % 3);
        if (kind == Store) {
            // Sto and the register's first digit, unmeasured; the second
            // digit stores, and is measured.
            ClickSto(display, run.window);
            kelvo::bench::Idle(display, 0.02);
            PressAndWait(display, damageEvent, area, zero);
        }
        kelvo::bench::Idle(display, 0.02);  // the previous press's damage, drained
        XDamageSubtract(display, damage, None, None);
        const KeyCode key = kind == Digit ? digit : kind == Enter ? enter : one;
        const double seconds = PressAndWait(display, damageEvent, area, key);
        if (seconds < 0)
            ++missed[kind];
        else
            ms[kind].push_back(seconds * 1000);
    }
    std::vector<double> all;
    for (const auto& kindMs : ms) all.insert(all.end(), kindMs.begin(), kindMs.end());
    std::printf("Repaint latency, key press to the display's damage (one frame at 60 Hz is 16.7 ms):\n");
    Report("digit 5", ms[Digit], missed[Digit]);
    Report("Enter", ms[Enter], missed[Enter]);
    Report("Sto 0 1", ms[Store], missed[Store]);
    Report("all", all, missed[Digit] + missed[Enter] + missed[Store]);
    kelvo::bench::Stop(run);
    XCloseDisplay(display);
    return 0;
}
