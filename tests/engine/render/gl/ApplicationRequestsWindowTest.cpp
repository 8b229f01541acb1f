// The window acting on the game's requests to the application: links go to the desktop's opener
// (web links only), the back key of a phone and Escape reach the game as one key, and a quit
// ends the loop after the pause hooks ran and what they sent arrived.
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/ApplicationService.h"
#include "engine/input/Input.h"
#include "engine/render/gl/SdlFrontEnd.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebService.h"
#include "tests/engine/render/gl/XvfbServer.h"
#include "tests/support/FakeLinkOpener.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>

using namespace engine;
using namespace engine::gl;

namespace qv::test {
namespace {

class ApplicationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(xvfb.Start(error)) << error;
    }
    static SdlFrontEndOptions Options() {
        SdlFrontEndOptions options;
        options.paceFrames = false;
        options.openAudio = false;
        options.installRenderer = false;
        options.window.width = options.window.height = 128;
        return options;
    }

    XvfbServer xvfb;
    TempFolder folder;
    Application app{Application::Facts{}};
};

// Runs `act` at the end of each frame with its number; records the pauses the world passes on.
class Scripted final : public WorldService {
public:
    Scripted(World& world, std::function<void(std::int64_t)> act, std::function<void(bool)> paused)
        : world(world), act(std::move(act)), paused(std::move(paused)) {}
    void OnFrameEnd() override { act(world.time().frameCount); }
    void OnApplicationPause(bool p) override { paused(p); }

private:
    World& world;
    std::function<void(std::int64_t)> act;
    std::function<void(bool)> paused;
};

TEST_F(ApplicationWindow, LinksGoToTheDesktopOpenerAndAQuitEndsTheLoopAfterThePauseHooksSentTheirUpload) {
    FakeLinkOpener opener;
    LoopbackHttpServer peer;
    std::mutex mutex;
    std::string uploaded;
    peer.Server().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        uploaded = req.body;
        res.set_content("ok", "text/plain");
    });
    peer.Start();
    WebClient web;
    std::vector<bool> pauses;
    std::int64_t pausedInFrame = -1;
    const std::string privacy = "https://example.com/privacy?lang=en&from=settings";

    SdlFrontEndOptions options = Options();
    options.frames = 10;  // a quit not acted on ends at frame 10
    SdlFrontEnd window(options);
    LaunchOptions launch;
    launch.dataDir = folder / "data";
    ApplicationRunner runner(launch, [&](World& world) {
        world.AddService<ApplicationService>(app);
        world.AddService<WebService>(web);
        const auto act = [&](std::int64_t frame) {
            if (frame == 2) {
                app.OpenURL(privacy);
                app.OpenURL("market://details?id=com.drovenik.quilvantor");
            }
            if (frame == 3) app.Quit();
        };
        const auto paused = [&](bool p) {
            pauses.push_back(p);
            pausedInFrame = world.time().frameCount;
            // The cloud save's upload, as the game's pause hook sends it.
            if (p) web.PostForm(peer.Url("/upload"), {{"SaveCoin", "120"}});
        };
        world.AddService<Scripted>(world, act, paused);
    });
    const log::Capture capture;
    ASSERT_EQ(runner.Run(window), 0);
    window.links().WaitForAll();

    EXPECT_EQ(opener.Calls(), (std::vector<std::vector<std::string>>{{privacy}}));
    EXPECT_TRUE(capture.Contains("only http and https addresses are allowed, not market"));
    EXPECT_TRUE(app.OpenedUrls().empty()) << "the window took them";
    // The frame that asked to quit was the last; pause came after it, and its upload arrived.
    EXPECT_EQ(runner.world().time().frameCount, 3);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_EQ(pausedInFrame, 3);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(uploaded, "SaveCoin=120");
}

TEST_F(ApplicationWindow, EscapeAndThePhonesBackKeyAreOneBackKeyForTheGame) {
    SdlFrontEnd window(Options());
    World world;
    Input& input = world.AddService<Input>();
    ASSERT_TRUE(window.Open(world));
    const auto frame = [&] {
        double seconds = 0.0;
        ASSERT_TRUE(window.BeginFrame(world, seconds));
        world.Step(seconds);
        window.EndFrame(world);
    };
    const auto press = [&](SDL_Keycode sym, SDL_Scancode scancode, Uint32 type) {
        SDL_Event key{};
        key.type = type;
        key.key.windowID = window.window()->windowId();
        key.key.keysym.sym = sym;
        key.key.keysym.scancode = scancode;
        SDL_PushEvent(&key);
    };
    frame();  // the new window's own events
    for (const auto& [sym, scancode] : {std::pair{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}, std::pair{SDLK_AC_BACK, SDL_SCANCODE_AC_BACK}}) {
        press(sym, scancode, SDL_KEYDOWN);
        frame();
        EXPECT_TRUE(input.GetKeyDown(KeyCode::Back)) << SDL_GetKeyName(sym);
        EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape)) << SDL_GetKeyName(sym);
        press(sym, scancode, SDL_KEYUP);
        frame();
        EXPECT_TRUE(input.GetKeyUp(KeyCode::Back)) << SDL_GetKeyName(sym);
    }
    window.Close(world);
}

}  // namespace
}  // namespace qv::test
