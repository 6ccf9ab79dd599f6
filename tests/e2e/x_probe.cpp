// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small X client for the real-window tests: reports a window's shape as
// the server holds it, catches clicks with a plain window underneath, and
// counts the bells rung.
//   x_probe shape <window>   one line "x y width height" per rectangle of the
//                            bounding shape, relative to the window
//   x_probe catch <file>     maps a screen-sized window and appends
//                            "x y button" to <file> for every press on it
//   x_probe bells <file>     appends a line "bell" to <file> for every bell
//                            any client rings
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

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
        return std::string(bell ? "bell\n" : "");
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool known = argc == 3 && (std::strcmp(argv[1], "shape") == 0 || std::strcmp(argv[1], "catch") == 0 ||
                                     std::strcmp(argv[1], "bells") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: x_probe shape <window> | x_probe catch <file> | x_probe bells <file>\n");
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
    else
        status = Bells(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
