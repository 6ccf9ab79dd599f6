// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner for the real-window tests that hands its text over in
// pieces, the way owners send large texts, however short this one is: so
// the reader's checks on such a transfer run with sizes and pace of the
// test's choosing.
//   incremental_owner <selection> <announced> <piece> <pause> <text>
// owns the selection (CLIPBOARD, PRIMARY), says "ready", and answers every
// request for text with <text> in pieces of <piece> bytes, waiting <pause>
// milliseconds before each (the last, empty one too). The transfer first
// announces <announced> as the text's size, or no size when it is "-";
// an owner may announce any size, true or not.
#include "tests/e2e/x_events.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// A reader may close its window in the middle of a transfer.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Offer {
    const char* announced;
    std::size_t piece;
    std::chrono::milliseconds pause;
    std::string text;
};

// Sends the text in pieces, each once the reader has deleted the one
// before. Requests that come meanwhile are refused; a reader that goes
// away or stops taking pieces ends the transfer.
void Send(Display* display, const XSelectionRequestEvent& request, const Offer& offer) {
    const Window reader = request.requestor;
    const Atom property = request.property;
    XSelectInput(display, reader, PropertyChangeMask | StructureNotifyMask);
    const long size = offer.announced[0] == '-' ? 0 : std::atol(offer.announced);
    XChangeProperty(display, reader, property, XInternAtom(display, "INCR", False), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), offer.announced[0] == '-' ? 0 : 1);
    kelvo::test::AnswerSelectionRequest(display, request, property);
    std::size_t sent = 0;
    bool ended = false;
    while (!ended) {
        XEvent event;
        if (!kelvo::test::NextEvent(display, event)) break;
        if (event.type == DestroyNotify && event.xdestroywindow.window == reader) break;
        if (event.type == SelectionRequest) {
            kelvo::test::AnswerSelectionRequest(display, event.xselectionrequest, None);
            continue;
        }
        if (event.type != PropertyNotify || event.xproperty.window != reader || event.xproperty.atom != property ||
            event.xproperty.state != PropertyDelete)
            continue;
        std::this_thread::sleep_for(offer.pause);
        const std::size_t length = std::min(offer.piece, offer.text.size() - sent);
        XChangeProperty(display, reader, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offer.text.data() + sent), static_cast<int>(length));
        XFlush(display);
        sent += length;
        ended = length == 0;
    }
    XSelectInput(display, reader, NoEventMask);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 6 || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: incremental_owner <selection> <announced size or -> <piece bytes> "
                             "<pause ms> <text>\n");
        return 2;
    }
    const Offer offer{argv[2], static_cast<std::size_t>(std::atoi(argv[3])),
                      std::chrono::milliseconds(std::atoi(argv[4])), argv[5]};
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "incremental_owner: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, argv[1], False);
    XSetSelectionOwner(display, selection, window, CurrentTime);
    if (XGetSelectionOwner(display, selection) != window) {
        std::fprintf(stderr, "incremental_owner: could not own %s\n", argv[1]);
        return 1;
    }
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent request = event.xselectionrequest;
        if (request.target == utf8 || request.target == XA_STRING)
            Send(display, request, offer);
        else
            kelvo::test::AnswerSelectionRequest(display, request, None);
    }
}
