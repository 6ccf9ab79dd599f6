// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Event helpers shared by the real-window tests' small X clients.
#pragma once

#include <X11/Xlib.h>

#include <sys/select.h>

#include <chrono>

namespace kelvo::test {

// Waits up to 10 s for the next event; false when none came.
inline bool NextEvent(Display* display, XEvent& event) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!XPending(display)) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return false;
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval wait{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

// Tells the program that asked for a selection where its text is: in
// `property`, or nowhere (None) when the request is refused.
inline void AnswerSelectionRequest(Display* display, const XSelectionRequestEvent& request, Atom property) {
    XEvent notify{};
    notify.xselection.type = SelectionNotify;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.time = request.time;
    notify.xselection.property = property;
    XSendEvent(display, request.requestor, False, NoEventMask, &notify);
    XFlush(display);
}

}  // namespace kelvo::test
