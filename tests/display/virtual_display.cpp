/*
 * Starts an Xvfb server, points this process at it through the environment, and reads its screen
 * over a connection of its own. Input goes through xdotool.
 */
#include "tests/display/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

#include "platform/services/handle.h"

namespace lumora {

struct VirtualDisplay::Connection {
    Handle<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};
};

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 $0x$1x24 2>/dev/null",
               std::to_string(width), std::to_string(height)}) {
    // Xvfb writes its display number to standard output once it accepts connections, so reading
    // the line also waits for the start.
    setenv("DISPLAY", (":" + server_.readLine()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    connection_ = std::make_unique<Connection>();
    if (!connection_->display) throw std::runtime_error("Xvfb did not start");
}

// Defined here, where Connection is complete. The connection is declared after the server and so
// closes before that goes.
VirtualDisplay::~VirtualDisplay() = default;

Rgb VirtualDisplay::pixel(int x, int y) const {
    Display* display = connection_->display.get();
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const Rgb color = XGetPixel(shot, 0, 0) & 0xffffff;
    XDestroyImage(shot);
    return color;
}

bool VirtualDisplay::comesToShow(int x, int y, const testing::Matcher<Rgb>& color) const {
    // 1500 looks, 20 ms apart, make up the 30 s.
    for (int look = 0; look < 1500; ++look) {
        if (color.Matches(pixel(x, y))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void VirtualDisplay::act(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    if (Process(std::move(words)).wait() != 0) throw std::runtime_error("xdotool failed");
}

}  // namespace lumora
