#pragma once
// The in-process window stand: a world a test has built (a content/ scene the player cannot reach
// in the game yet, such as a results page) drawn by the game's own window front end into a
// 720 x 1280 window on an Xvfb of the stand's own, frame by frame at a fixed frame time, with no
// sound and no frame pacing, and its pixels read back from the X server as a screenshot shows them.
//
//     WindowStand stand;
//     ASSERT_TRUE(stand.Open(world, error)) << error;
//     stand.DrawFrames(3);
//     const auto shot = stand.Grab();

#include "tests/engine/render/gl/XvfbServer.h"
#include "tests/support/window/XDisplay.h"

#include "engine/core/World.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/render/gl/SdlFrontEnd.h"

#include <memory>
#include <optional>
#include <string>

namespace qv::test {

class WindowStand final {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    WindowStand() = default;
    ~WindowStand();
    WindowStand(const WindowStand&) = delete;
    WindowStand& operator=(const WindowStand&) = delete;

    // Starts the Xvfb and opens the window on `world` (its assets and generated folders set, for
    // the fonts and sprites); `error` says why not.
    bool Open(engine::World& world, std::string& error);
    // Runs `frames` whole frames (input, step, draw, present); false when the window closed.
    bool DrawFrames(int frames, double frameSeconds = kFrameSeconds);
    // The window's pixels as presented, top row first.
    std::optional<engine::gl::PixelImage> Grab() const;

    engine::gl::SdlFrontEnd& frontEnd() { return *window; }
    // The stand's window on its X server (0 before Open), and the focus given to it, so that
    // keys pressed through Xdotool reach it.
    unsigned long WindowId() const;
    void Focus() const;

private:
    // Declared first so that it goes last.
    XvfbServer xvfb;
    engine::World* world = nullptr;
    std::unique_ptr<engine::gl::SdlFrontEnd> window;
    std::unique_ptr<XDisplay> display;
};

}  // namespace qv::test
