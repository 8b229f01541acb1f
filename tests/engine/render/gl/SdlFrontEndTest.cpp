// The window front end under Xvfb: frames, the screenshot, screen size, pause on focus and close.
#include "engine/core/ApplicationRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/gl/SdlFrontEnd.h"
#include "engine/web/PictureDecoder.h"
#include "tests/engine/render/gl/GlTestWindow.h"
#include "tests/engine/render/gl/XvfbServer.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

// Starts a private X server for each test and opens real SDL windows on it. Two tests hand the
// front end to an ApplicationRunner, which drives the loop until a frame limit or a quit request
// ends it, then check the frame counts and the PNG. The third drives Open, BeginFrame and Close
// itself, pushing made-up SDL events between frames to watch the world's pause state and input.
class SdlFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no window is opened without
        // a server.
        ASSERT_TRUE(xvfb.Start(error)) << error;
    }

    SdlFrontEndOptions Options() const {
        SdlFrontEndOptions options;
        options.paceFrames = false;
        options.clearColour = {1.0f, 0.5f, 0.0f, 1.0f};
        return options;
    }

    // Fixture members outlive the locals of a test body, so each window is destroyed while its
    // server still exists.
    XvfbServer xvfb;
    TempFolder folder;
};

// Records the application pause and resume the world passes on.
class PauseRecorder final : public WorldService {
public:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    std::vector<bool> seen;
};

// Asks the world to quit in its `quitAt`-th frame.
class QuitAfter final : public WorldService {
public:
    QuitAfter(World& world, std::int64_t quitAt) : world(world), quitAt(quitAt) {}
    void OnFrameEnd() override {
        // With quitAt 2 the first frame ends with a count of 1 and passes; the second reaches 2
        // and asks to quit.
        if (world.time().frameCount >= quitAt) world.RequestQuit();
    }

private:
    World& world;
    std::int64_t quitAt;
};

TEST_F(SdlFrontEndTest, RunsTheFramesAskedForAndWritesTheLastAsPng) {
    SdlFrontEndOptions options = Options();
    options.frames = 3;
    options.screenshot = folder / "last.png";
    SdlFrontEnd window(options);
    LaunchOptions launch;
    launch.dataDir = folder / "data";
    ApplicationRunner runner(launch, nullptr);
    ASSERT_EQ(runner.Run(window), 0);
    EXPECT_EQ(runner.world().time().frameCount, 3);
    EXPECT_EQ(window.framesRun(), 3);
    // Portrait 720 x 1280 by default; Xvfb has no high-DPI scale, so the drawable is that size.
    EXPECT_EQ(runner.world().screen().width, 720);
    EXPECT_EQ(runner.world().screen().height, 1280);

    std::string error;
    const auto shot = PictureDecoder::Decode(ReadFile(folder / "last.png"), 4096, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 720);
    EXPECT_EQ(shot->height, 1280);
    // The centre of the 720 x 1280 picture.
    const std::uint8_t* p = shot->Pixel(360, 640);
    // The clear colour's 0.5 green is 127.5 of 255, so the tolerance of 2 absorbs the rounding.
    // Alpha is filled in as 255 and so not compared.
    EXPECT_TRUE(Near({p[0], p[1], p[2], 255}, {255, 128, 0, 255}, 2));
}

TEST_F(SdlFrontEndTest, TheWorldsQuitRequestEndsTheLoopWithTheScreenshotOfThatFrame) {
    SdlFrontEndOptions options = Options();
    options.screenshot = folder / "quit.png";
    SdlFrontEnd window(options);
    LaunchOptions launch;
    launch.dataDir = folder / "data";
    // No frame count is set here, so it is the service's request that has to end the loop.
    ApplicationRunner runner(launch, [](World& world) { world.AddService<QuitAfter>(world, 2); });
    ASSERT_EQ(runner.Run(window), 0);
    EXPECT_EQ(runner.world().time().frameCount, 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "quit.png"));
}

TEST_F(SdlFrontEndTest, FocusPausesAndResumesAndClosingPausesThenEnds) {
    SdlFrontEnd window(Options());
    World world;
    auto& input = world.AddService<Input>();
    ASSERT_TRUE(window.Open(world));
    double seconds = 0.0;
    // The server's own events of the new window (shown, focus) go first.
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    // Puts the world in a known running state before the recorder is added, so pauses caused by
    // the window's opening stay out of the recorded list.
    world.SetApplicationPaused(false);
    auto& pauses = world.AddService<PauseRecorder>();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    // SDL_PushEvent copies the event into its queue, so the local may go out of scope; the next
    // BeginFrame picks it up.
    const auto windowEvent = [&](Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window.window()->windowId();
        event.window.event = kind;
        SDL_PushEvent(&event);
    };
    // One event per BeginFrame, so that each pause state can be checked before the next event
    // changes it.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    EXPECT_TRUE(world.applicationPaused());
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    EXPECT_FALSE(world.applicationPaused());
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    EXPECT_TRUE(world.applicationPaused());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    EXPECT_FALSE(world.applicationPaused());

    // A key press and a click reach this frame's events and the input service; the next frame's
    // events start empty.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window.window()->windowId();
    // A pushed event bypasses SDL's keyboard mapping, so both the key symbol and the scancode are
    // filled in by hand.
    key.key.keysym.sym = SDLK_LEFT;
    key.key.keysym.scancode = SDL_SCANCODE_LEFT;
    SDL_PushEvent(&key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = window.window()->windowId();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 30;
    SDL_PushEvent(&click);
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    // Fatal, because the next line indexes the first event.
    ASSERT_EQ(window.events().pending().size(), 2u);
    EXPECT_EQ(window.events().pending()[0].key, "Left");
    // The input service is queried only after the world has stepped with this frame's events.
    world.Step(seconds);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(input.pointer().down());
    // 30 pixels below the top of a 1280-pixel drawable is 1250 up from its bottom.
    EXPECT_EQ(input.pointer().position, glm::vec2(100, 1250));
    ASSERT_TRUE(window.BeginFrame(world, seconds));
    EXPECT_TRUE(window.events().pending().empty());

    windowEvent(SDL_WINDOWEVENT_CLOSE);
    // False tells the caller to stop looping, yet the pause has already reached the world by then.
    EXPECT_FALSE(window.BeginFrame(world, seconds));
    EXPECT_TRUE(world.applicationPaused());
    // In order: focus lost, focus gained, minimised, restored, closed. The frames that carried
    // only input, or nothing, add no entry.
    EXPECT_EQ(pauses.seen, (std::vector<bool>{true, false, true, false, true}));
    window.Close(world);
}

}  // namespace
}  // namespace qv::test
