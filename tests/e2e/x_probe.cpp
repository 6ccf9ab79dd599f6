// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small X client for the real-window tests: reports a window's shape as
// the server holds it, catches clicks with a plain window underneath, counts
// the bells rung and the windows iconified, pings a window, and plays a
// hung clipboard owner.
//   x_probe shape <window>   one line "x y width height" per rectangle of the
//                            bounding shape, relative to the window
//   x_probe catch <file>     maps a screen-sized window and appends
//                            "x y button" to <file> for every press on it
//   x_probe bells <file>     appends a line "bell <ms>" to <file> for every
//                            bell any client rings, with the time it came
//                            (milliseconds since 1970, as `date +%s%3N`)
//   x_probe ping <window>    sends the window manager's ping to the window
//                            and prints the milliseconds until its answer;
//                            fails when none comes within 10 s
//   x_probe hold <selection> owns the selection (CLIPBOARD, PRIMARY), says
//                            "ready" and never answers a request for it
//   x_probe iconify <file>   appends "iconify <window>" to <file> for every
//                            window that asks the window manager to iconify it
//   x_probe wake <selection> <text>
//                            owns the selection, says "ready" and answers no
//                            request until a line comes on standard input;
//                            then takes the selection again with the same
//                            window, says "ready" again and serves <text>, as
//                            a program that hung once copies anew
//   x_probe stall <selection> owns the selection, says "ready" and answers
//                            every request by announcing a text in pieces,
//                            then never sends a piece
//   x_probe manager <file>   announces itself on the root window as a window
//                            manager that offers system moves, and appends
//                            "move <window>" to <file> for every system move
//                            started with it; it carries none out, and killed it
//                            leaves its announcement behind as a killed
//                            manager does
//   x_probe drop <window> <x> <y> <text>
//                            drags a plain text onto a point of the window
//                            (window coordinates) by the drag-and-drop
//                            protocol and prints "dropped" when the window
//                            took it, "refused" when it did not
#include "tests/e2e/x_events.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Shape(Display* display, Window window) {
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    for (int i = 0; i < count; ++i) std::printf("%d %d %d %d\n", rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects) XFree(rects);
    return 0;
}

// Says "ready", then appends to the file the line that `describe` gives for
// each event; an event it gives no line for is passed over.
template <typename Describe>
int Record(Display* display, const char* path, Describe describe) {
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const std::string line = describe(event);
        if (line.empty()) continue;
        FILE* out = std::fopen(path, "a");
        if (!out) return 1;
        std::fputs(line.c_str(), out);
        std::fclose(out);
    }
}

int Catch(Display* display, const char* path) {
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                            DisplayHeight(display, screen), 0, BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "click catcher");
    XSelectInput(display, window, ButtonPressMask | ExposureMask);
    XMapWindow(display, window);
    return Record(display, path, [](const XEvent& event) {
        if (event.type != ButtonPress) return std::string();
        return std::to_string(event.xbutton.x_root) + " " + std::to_string(event.xbutton.y_root) + " " +
               std::to_string(event.xbutton.button) + "\n";
    });
}

int Bells(Display* display, const char* path) {
    int opcode = 0, xkbEvent = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &xkbEvent, &error, &major, &minor)) {
        std::fprintf(stderr, "x_probe: no XKB extension\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    return Record(display, path, [xkbEvent](const XEvent& event) {
        const bool bell =
            event.type == xkbEvent && reinterpret_cast<const XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify;
        if (!bell) return std::string();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return "bell " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "\n";
    });
}

int Ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // The answer goes to the root window, to whoever listens there for
    // changes of its own structure.
    XSelectInput(display, root, StructureNotifyMask);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(ping);
    message.xclient.data.l[1] = CurrentTime;
    message.xclient.data.l[2] = static_cast<long>(window);
    const auto sent = std::chrono::steady_clock::now();
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
    const auto deadline = sent + std::chrono::seconds(10);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const bool answer = event.type == ClientMessage && event.xclient.window == root &&
                                static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                                static_cast<Window>(event.xclient.data.l[2]) == window;
            if (!answer) continue;
            const auto waited = std::chrono::steady_clock::now() - sent;
            std::printf("%lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
            return 0;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) break;
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval wait{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    std::printf("none\n");
    return 1;
}

// Makes a window of its own the selection's owner and says "ready"; false
// when the selection could not be taken.
bool OwnSelection(Display* display, const char* selection) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom atom = XInternAtom(display, selection, False);
    XSetSelectionOwner(display, atom, window, CurrentTime);
    if (XGetSelectionOwner(display, atom) != window) {
        std::fprintf(stderr, "x_probe: could not own %s\n", selection);
        return false;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return true;
}

int Hold(Display* display, const char* selection) {
    if (!OwnSelection(display, selection)) return 1;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

int Wake(Display* display, const char* selection, const std::string& text) {
    if (!OwnSelection(display, selection)) return 1;
    const Window window = XGetSelectionOwner(display, XInternAtom(display, selection, False));
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    bool awake = false;
    for (;;) {
        while (!awake && !XPending(display)) {
            const int fd = ConnectionNumber(display);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            FD_SET(0, &readable);
            select(fd + 1, &readable, nullptr, nullptr, nullptr);
            if (!FD_ISSET(0, &readable)) continue;
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) return 1;
            // A new copy: the same window owns the selection from a new time.
            XSetSelectionOwner(display, XInternAtom(display, selection, False), window, CurrentTime);
            XSync(display, False);
            awake = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        XEvent event;
        XNextEvent(display, &event);
        if (!awake || event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        const bool textWanted = request.target == utf8 || request.target == XA_STRING;
        if (textWanted)
            XChangeProperty(display, request.requestor, request.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        kelvo::test::AnswerSelectionRequest(display, request, textWanted ? request.property : None);
    }
}

int Stall(Display* display, const char* selection) {
    const Atom incr = XInternAtom(display, "INCR", False);
    if (!OwnSelection(display, selection)) return 1;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        // A short text by its announced size, so the reader waits for its pieces.
        const long size = 4;
        XChangeProperty(display, request.requestor, request.property, incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        kelvo::test::AnswerSelectionRequest(display, request, request.property);
    }
}

int Drop(Display* display, Window target, int x, int y, const std::string& text) {
    const Window root = DefaultRootWindow(display);
    const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const Atom types[] = {atom("text/plain;charset=utf-8"), atom("text/plain"), atom("UTF8_STRING")};
    XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, target, root, x, y, &rootX, &rootY, &child);
    const auto send = [&](const char* type, long l1, long l2, long l3, long l4) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = target;
        message.xclient.message_type = atom(type);
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(source);
        message.xclient.data.l[1] = l1;
        message.xclient.data.l[2] = l2;
        message.xclient.data.l[3] = l3;
        message.xclient.data.l[4] = l4;
        XSendEvent(display, target, False, NoEventMask, &message);
        XFlush(display);
    };
    send("XdndEnter", 5L << 24, static_cast<long>(types[0]), static_cast<long>(types[1]), static_cast<long>(types[2]));
    send("XdndPosition", 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime,
         static_cast<long>(atom("XdndActionCopy")));
    bool dropped = false;
    XEvent event;
    while (kelvo::test::NextEvent(display, event)) {
        if (event.type == SelectionRequest) {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            Atom property = None;
            for (const Atom type : types) {
                if (request.target != type) continue;
                XChangeProperty(display, request.requestor, request.property, type, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
                property = request.property;
            }
            kelvo::test::AnswerSelectionRequest(display, request, property);
            continue;
        }
        if (event.type != ClientMessage) continue;
        const Atom type = event.xclient.message_type;
        const bool accepted = (event.xclient.data.l[1] & 1) != 0;
        if (type == atom("XdndStatus") && !dropped) {
            if (!accepted) {
                send("XdndLeave", 0, 0, 0, 0);
                std::printf("refused\n");
                return 0;
            }
            send("XdndDrop", 0, CurrentTime, 0, 0);
            dropped = true;
        } else if (type == atom("XdndFinished")) {
            std::printf(accepted ? "dropped\n" : "refused\n");
            return 0;
        }
    }
    std::fprintf(stderr, "x_probe: the window did not answer the drag\n");
    return 1;
}

// A program minimises its window by asking the window manager: WM_CHANGE_STATE
// to IconicState, sent to the root window. There is no window manager here, so
// the request itself is what shows that the window was minimised.
int Iconify(Display* display, const char* path) {
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    const Atom changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
    return Record(display, path, [changeState](const XEvent& event) {
        constexpr long iconicState = 3;
        if (event.type != ClientMessage || event.xclient.message_type != changeState ||
            event.xclient.data.l[0] != iconicState)
            return std::string();
        return "iconify " + std::to_string(event.xclient.window) + "\n";
    });
}

// What a window manager says on the root window by EWMH: its check window,
// which names itself, and the list of what it supports.
int Manager(Display* display, const char* path) {
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    const Atom supported[] = {checkAtom, moveResize};
    for (const Window window : {check, root})
        XChangeProperty(display, window, checkAtom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    // A system move is a client message to the root window for whoever
    // listens there to changes of its structure.
    XSelectInput(display, root, SubstructureNotifyMask);
    return Record(display, path, [moveResize](const XEvent& event) {
        // The third number says what to do: 8 is a move, 11 a cancelled one.
        constexpr long move = 8;
        if (event.type != ClientMessage || event.xclient.message_type != moveResize || event.xclient.data.l[2] != move)
            return std::string();
        return "move " + std::to_string(event.xclient.window) + "\n";
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* const modes[] = {"shape", "catch", "bells", "iconify", "ping", "hold", "stall", "manager"};
    bool known = (argc == 6 && std::strcmp(argv[1], "drop") == 0) || (argc == 4 && std::strcmp(argv[1], "wake") == 0);
    for (const char* mode : modes) known = known || (argc == 3 && std::strcmp(argv[1], mode) == 0);
    if (!known) {
        std::fprintf(stderr, "usage: x_probe shape <window> | catch <file> | bells <file> | iconify <file> | ping <window> | "
                             "hold <selection> | wake <selection> <text> | stall <selection> | manager <file> | "
                             "drop <window> <x> <y> <text>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: no X display\n");
        return 1;
    }
    int status = 0;
    if (std::strcmp(argv[1], "shape") == 0)
        status = Shape(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (std::strcmp(argv[1], "catch") == 0)
        status = Catch(display, argv[2]);
    else if (std::strcmp(argv[1], "bells") == 0)
        status = Bells(display, argv[2]);
    else if (std::strcmp(argv[1], "iconify") == 0)
        status = Iconify(display, argv[2]);
    else if (std::strcmp(argv[1], "ping") == 0)
        status = Ping(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (std::strcmp(argv[1], "stall") == 0)
        status = Stall(display, argv[2]);
    else if (std::strcmp(argv[1], "wake") == 0)
        status = Wake(display, argv[2], argv[3]);
    else if (std::strcmp(argv[1], "manager") == 0)
        status = Manager(display, argv[2]);
    else if (std::strcmp(argv[1], "drop") == 0)
        status = Drop(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]),
                      std::atoi(argv[4]), argv[5]);
    else
        status = Hold(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
