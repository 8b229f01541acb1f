// The window while the world is frozen under the overlay: the overlay takes the clicks and the back
// key, the game's input service gets none of them, and the frozen frame is drawn again under it.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/gl/SdlFrontEnd.h"
#include "engine/ui/FreezeOverlay.h"
#include "tests/engine/render/gl/XvfbServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

class FrozenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(xvfb.Start(error)) << error;
        SdlFrontEndOptions options;
        options.paceFrames = false;
        options.openAudio = false;
        options.window.width = options.window.height = 256;
        options.window.resizable = false;
        window = std::make_unique<SdlFrontEnd>(options);
        ASSERT_TRUE(window->Open(world));
    }
    void TearDown() override {
        if (window) window->Close(world);
        window.reset();
    }
    // A left click (down and up) at a drawable point, y up.
    void Click(glm::vec2 at) const {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window->window()->windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = 256 - static_cast<int>(at.y);
            SDL_PushEvent(&e);
        }
    }
    void Frame() {
        double seconds = 0.0;
        ASSERT_TRUE(window->BeginFrame(world, seconds));
        world.Step(seconds);
        window->EndFrame(world);
    }

    XvfbServer xvfb;
    World world;
    std::unique_ptr<SdlFrontEnd> window;
};

TEST_F(FrozenWindow, TheOverlayTakesTheClicksAndTheGameGetsNone) {
    Input& input = world.AddService<Input>();
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    int closed = 0;
    ASSERT_TRUE(overlay.Show("Video", "Skip", [&] { ++closed; }));
    const std::int64_t framesBefore = world.time().frameCount;

    // A click beside the button does nothing, and no frame of the game runs.
    Click({10, 10});
    Frame();
    EXPECT_TRUE(overlay.showing());
    EXPECT_EQ(world.time().frameCount, framesBefore);
    // A click on the button closes the overlay in that frame; the game never sees the click.
    Click(overlay.SkipButtonRect().center());
    Frame();
    EXPECT_FALSE(overlay.showing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(input.pointer().down());
    EXPECT_FALSE(input.pointer().up());
    Frame();
    EXPECT_GT(world.time().frameCount, framesBefore);
    EXPECT_FALSE(input.pointer().held());
}

TEST_F(FrozenWindow, TheBackKeyClosesTheOverlay) {
    FreezeOverlay& overlay = FreezeOverlay::Of(world);
    ASSERT_TRUE(overlay.Show("Notice", "OK"));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window->window()->windowId();
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_FALSE(overlay.showing());
    EXPECT_FALSE(world.frozen());
}

}  // namespace
}  // namespace qv::test
