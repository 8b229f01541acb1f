/*
 * Wraps one Xlib connection for tests that watch or steer another client's window. Open makes the
 * connection and installs the error handler that the other calls rely on when a window vanishes.
 * FindWindowOfProcess gives the id that Focus, RequestClose and Grab take. Requests that change
 * something end in XSync, so the server has handled them before the caller goes on.
 */
#include "tests/support/window/XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <bit>
#include <vector>

namespace qv::test {

namespace {

// Xlib's error handler is one per process; it only counts, so a window gone away between a lookup
// and a use is a failed call, not an exit.
std::atomic<int> xErrors{0};
int CountError(Display*, XErrorEvent*) {
    ++xErrors;
    return 0;
}

// Scales one colour channel to 0..255 whatever its width: with mask 0xF800, a field of 16 out of
// 31 gives 16 * 255 / 31 = 131. An empty mask returns first, as its shift would be the full width
// of the type.
int ChannelOf(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

// Owns the Xlib handle; defined here so that the header needs no Xlib.
struct XDisplay::Connection final {
    Display* display = nullptr;
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

XDisplay::XDisplay(std::unique_ptr<Connection> c) : connection(std::move(c)) {}

// The body runs before the members are destroyed, so the connection is still open for this call.
XDisplay::~XDisplay() {
    if (decoy != 0) XDestroyWindow(connection->display, decoy);
}

std::unique_ptr<XDisplay> XDisplay::Open(const std::string& name, std::string& error) {
    auto c = std::make_unique<Connection>();
    c->display = XOpenDisplay(name.c_str());
    if (!c->display) {
        error = "cannot open the X display " + name;
        return nullptr;
    }
    // Set for the whole process and left in place when this object goes.
    XSetErrorHandler(CountError);
    return std::make_unique<XDisplay>(std::move(c));
}

// Looks only at the root's direct children, where windows sit when no window manager reparents
// them.
XDisplay::WindowId XDisplay::FindWindowOfProcess(pid_t pid) const {
    Display* d = connection->display;
    // True means look up only: if no client has ever named this atom, no window can carry it.
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
    WindowId found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        // Xlib hands back 32-bit properties as C longs, hence the read through unsigned long
        // below.
        if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &value) == Success &&
            value && items == 1 && format == 32) {
            if (static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid) found = children[i];
        }
        if (value) XFree(value);
    }
    if (children) XFree(children);
    return found;
}

void XDisplay::Focus(WindowId window) const {
    XSetInputFocus(connection->display, window, RevertToPointerRoot, CurrentTime);
    XSync(connection->display, False);
}

void XDisplay::RequestClose(WindowId window) const {
    Display* d = connection->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, which decides
    // itself whether to close.
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);
}

// Makes and maps the window but leaves the focus alone; pass the id to Focus to move it.
XDisplay::WindowId XDisplay::Decoy() {
    if (decoy != 0) return decoy;
    Display* d = connection->display;
    decoy = XCreateSimpleWindow(d, DefaultRootWindow(d), 1200, 0, 32, 32, 0, 0, 0);
    XMapWindow(d, decoy);
    XSync(d, False);
    return decoy;
}

std::optional<engine::gl::PixelImage> XDisplay::Grab(WindowId window) const {
    Display* d = connection->display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes)) return std::nullopt;
    XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    engine::gl::PixelImage out;
    out.width = attributes.width;
    out.height = attributes.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    std::size_t at = 0;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out.rgba[at++] = static_cast<std::uint8_t>(ChannelOf(pixel, image->red_mask));
            out.rgba[at++] = static_cast<std::uint8_t>(ChannelOf(pixel, image->green_mask));
            out.rgba[at++] = static_cast<std::uint8_t>(ChannelOf(pixel, image->blue_mask));
            // X pixels are taken as opaque.
            out.rgba[at++] = 255;
        }
    }
    XDestroyImage(image);
    return out;
}

}  // namespace qv::test
