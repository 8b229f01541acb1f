/*
 * Drives one real game window for a test. Open brings up the X server, then the window, then a
 * separate client connection that finds that window by process id. Focus and Grab work through
 * this connection, and give no focus change and nullopt while no window is found.
 */
#include "tests/support/window/WindowStand.h"

#include <unistd.h>

namespace qv::test {

WindowStand::~WindowStand() {
    // The connection goes before the server it talks to, and Close still uses the world, so the
    // world must outlive the stand.
    display.reset();
    if (window && world) window->Close(*world);
}

bool WindowStand::Open(engine::World& target, std::string& error) {
    if (!xvfb.Start(error)) return false;
    engine::gl::SdlFrontEndOptions options;
    options.paceFrames = false;
    options.openAudio = false;
    window = std::make_unique<engine::gl::SdlFrontEnd>(options);
    if (!window->Open(target)) {
        error = "the window does not open on " + xvfb.display();
        window.reset();
        return false;
    }
    world = &target;
    display = XDisplay::Open(xvfb.display(), error);
    return display != nullptr;
}

bool WindowStand::DrawFrames(int frames, double frameSeconds) {
    if (!window || !world) return false;
    for (int i = 0; i < frames; ++i) {
        double measured = frameSeconds;
        if (!window->BeginFrame(*world, measured)) return false;
        // A fixed frame time, so what the test sees does not hang on the machine's speed.
        world->Step(frameSeconds);
        window->EndFrame(*world);
    }
    return true;
}

unsigned long WindowStand::WindowId() const { return display ? display->FindWindowOfProcess(getpid()) : 0; }

void WindowStand::Focus() const {
    if (const XDisplay::WindowId id = WindowId(); id != 0) display->Focus(id);
}

std::optional<engine::gl::PixelImage> WindowStand::Grab() const {
    const XDisplay::WindowId id = WindowId();
    if (id == 0) return std::nullopt;
    return display->Grab(id);
}

}  // namespace qv::test
