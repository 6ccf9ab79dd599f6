// A small X client for the real-window tests: reports a window's shape as
// the server holds it, catches clicks with a plain window underneath, counts
// the bells rung, and waits until a window's program has caught up.
//   x_probe shape <window>   one line "x y width height" per rectangle of the
//                            bounding shape, relative to the window
//   x_probe ping <window>    sends the window manager's ping to the window and
//                            waits up to 5 s for its program to answer: the
//                            program has then handled every event sent before
//   x_probe catch <file>     maps a screen-sized window and appends
//                            "x y button" to <file> for every press on it
//   x_probe bells <file>     appends a line "bell" to <file> for every bell
//                            any client rings
//   x_probe iconify <file>   appends "iconify <window>" to <file> for every
//                            window that asks the window manager to iconify it
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <poll.h>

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

// The answer to _NET_WM_PING comes back to the root window with the ping's
// own timestamp, after the program's event loop reached the ping.
int Ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // Qt sends its answer for StructureNotify listeners, others for SubstructureNotify ones.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const long stamp = static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp)
                return 0;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        ::poll(&connection, 1, 50);
    }
    std::fprintf(stderr, "x_probe: window 0x%lx did not answer a ping within 5 s\n", window);
    return 1;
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
        return std::string(bell ? "bell\n" : "");
    });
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

}  // namespace

int main(int argc, char* argv[]) {
    const bool known = argc == 3 && (std::strcmp(argv[1], "shape") == 0 || std::strcmp(argv[1], "catch") == 0 ||
                                     std::strcmp(argv[1], "bells") == 0 || std::strcmp(argv[1], "ping") == 0 ||
                                     std::strcmp(argv[1], "iconify") == 0);
    if (!known) {
        std::fprintf(stderr,
                     "usage: x_probe shape <window> | x_probe catch <file> | x_probe bells <file> | x_probe ping <window> | "
                     "x_probe iconify <file>\n");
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
    else if (std::strcmp(argv[1], "ping") == 0)
        status = Ping(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (std::strcmp(argv[1], "catch") == 0)
        status = Catch(display, argv[2]);
    else if (std::strcmp(argv[1], "iconify") == 0)
        status = Iconify(display, argv[2]);
    else
        status = Bells(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
