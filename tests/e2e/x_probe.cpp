// A small X client for the real-window tests: reports a window's shape as
// the server holds it, and catches clicks with a plain window underneath.
//   x_probe shape <window>   one line "x y width height" per rectangle of the
//                            bounding shape, relative to the window
//   x_probe catch <file>     maps a screen-sized window and appends
//                            "x y button" to <file> for every press on it
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Shape(Display* display, Window window) {
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    for (int i = 0; i < count; ++i) std::printf("%d %d %d %d\n", rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects) XFree(rects);
    return 0;
}

int Catch(Display* display, const char* path) {
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                            DisplayHeight(display, screen), 0, BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "click catcher");
    XSelectInput(display, window, ButtonPressMask | ExposureMask);
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ButtonPress) continue;
        FILE* out = std::fopen(path, "a");
        if (!out) return 1;
        std::fprintf(out, "%d %d %u\n", event.xbutton.x_root, event.xbutton.y_root, event.xbutton.button);
        std::fclose(out);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "shape") != 0 && std::strcmp(argv[1], "catch") != 0)) {
        std::fprintf(stderr, "usage: x_probe shape <window> | x_probe catch <file>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: no X display\n");
        return 1;
    }
    const int status = std::strcmp(argv[1], "shape") == 0
                           ? Shape(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)))
                           : Catch(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
