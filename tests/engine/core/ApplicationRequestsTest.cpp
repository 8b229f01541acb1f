// The game's requests to the application in a headless run (recorded, not acted on), and the web
// requests still running when the loop ends (given time to arrive).
#include "engine/core/ApplicationRunner.h"
#include "engine/core/HeadlessFrontEnd.h"
#include "engine/core/World.h"
#include "engine/device/ApplicationService.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebService.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>

using namespace engine;

namespace qv::test {
namespace {

// Runs `act` at the end of the world's `at`-th frame.
class ActAt final : public WorldService {
public:
    ActAt(World& world, std::int64_t at, std::function<void()> act) : world(world), at(at), act(std::move(act)) {}
    void OnFrameEnd() override {
        if (world.time().frameCount == at) act();
    }

private:
    World& world;
    std::int64_t at;
    std::function<void()> act;
};

LaunchOptions OptionsIn(const TempFolder& folder) {
    LaunchOptions options;
    options.dataDir = folder / "data";
    return options;
}

TEST(HeadlessApplication, LinksAndQuitAreRecordedAndTheRunGoesOn) {
    TempFolder folder;
    Application app(Application::Facts{});
    ApplicationRunner runner(OptionsIn(folder), [&app](World& world) {
        world.AddService<ApplicationService>(app);
        world.AddService<ActAt>(world, 2, [&app] {
            app.OpenURL("https://example.com/privacy");
            app.Quit();
        });
    });
    HeadlessFrontEnd frontEnd(5);
    ASSERT_EQ(runner.Run(frontEnd), 0);
    EXPECT_EQ(runner.world().time().frameCount, 5);
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(app.QuitRequested());
}

TEST(HeadlessApplication, APostStartedInTheLastFrameReachesItsPeerBeforeTheRunEnds) {
    LoopbackHttpServer peer;
    std::mutex mutex;
    std::string received;
    peer.Server().Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        received = req.body;
        res.set_content("ok", "text/plain");
    });
    peer.Start();
    TempFolder folder;
    WebClient web;
    std::shared_ptr<WebRequest> upload;
    ApplicationRunner runner(OptionsIn(folder), [&](World& world) {
        world.AddService<WebService>(web);
        world.AddService<ActAt>(world, 3, [&] { upload = web.PostForm(peer.Url("/upload"), {{"SaveCoin", "120"}}); });
    });
    HeadlessFrontEnd frontEnd(3);
    ASSERT_EQ(runner.Run(frontEnd), 0);
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->Succeeded()) << upload->Error();
    EXPECT_EQ(web.ActiveCount(), 0u);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(received, "SaveCoin=120");
}

// Work started by the last pause (an upload) holds the exit: the end of a headless run raises the
// pause, and frames go on until the hold is released, three frames later here.
class HoldsExitUntilThreeFramesAfterThePause final : public WorldService {
public:
    explicit HoldsExitUntilThreeFramesAfterThePause(World& world) : world(world) {}
    void OnApplicationPause(bool paused) override {
        pauses.push_back(paused);
        if (!paused) return;
        world.HoldExit();
        releaseAt = world.time().frameCount + 3;
    }
    void OnFrameEnd() override {
        if (world.time().frameCount == releaseAt) world.ReleaseExit();
    }

    std::vector<bool> pauses;

private:
    World& world;
    std::int64_t releaseAt = -1;
};

TEST(HeadlessApplication, TheEndOfARunPausesTheAppAndWaitsForWorkThatHoldsTheExit) {
    TempFolder folder;
    HoldsExitUntilThreeFramesAfterThePause* holder = nullptr;
    ApplicationRunner runner(OptionsIn(folder), [&holder](World& world) {
        holder = &world.AddService<HoldsExitUntilThreeFramesAfterThePause>();
    });
    HeadlessFrontEnd frontEnd(4);
    ASSERT_EQ(runner.Run(frontEnd), 0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->pauses, std::vector<bool>{true});
    EXPECT_EQ(runner.world().time().frameCount, 4 + 3);
    EXPECT_FALSE(runner.world().exitHeld());
}

}  // namespace
}  // namespace qv::test
