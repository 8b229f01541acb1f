#pragma once
// A test's own connection to an X server (its Xvfb): finds a program's window by its process id,
// moves the keyboard focus (to a window of its own, a small "decoy", and back, which is what a
// desktop does when the player switches to another program), and reads a window's pixels.
// X errors (a window that went away) are counted, never fatal.

#include "engine/render/gl/PixelImage.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qv::test {

class XDisplay final {
public:
    using WindowId = unsigned long;

    // Null with `error` when the display does not open.
    static std::unique_ptr<XDisplay> Open(const std::string& name, std::string& error);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The viewable top-level window whose _NET_WM_PID is `pid` (SDL sets it); 0 when none.
    WindowId FindWindowOfProcess(pid_t pid) const;
    // Gives `window` the keyboard focus.
    void Focus(WindowId window) const;
    // Asks the window to close, as its close button would (WM_DELETE_WINDOW).
    void RequestClose(WindowId window) const;
    // A small window of this connection's own, made and mapped on first use, that takes the focus
    // away from every other window.
    WindowId Decoy();
    // The window's pixels, top row first; none when it cannot be read.
    std::optional<engine::gl::PixelImage> Grab(WindowId window) const;

    struct Connection;  // what Open made; only Open can make one
    explicit XDisplay(std::unique_ptr<Connection> connection);

private:

    std::unique_ptr<Connection> connection;
    WindowId decoy = 0;
};

}  // namespace qv::test
