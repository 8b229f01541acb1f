// Scene loads, objects kept across them, application pause and freeze.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;
using qv::test::HookLog;
using qv::test::HookRecorder;

namespace {

// Steps a World through a FrameDriver and checks which hooks fire, and in what order, around scene
// loads, application pause and freeze. Recorders and a PauseService append to one HookLog, which
// the tests clear after their setup so that the comparison holds just the step under test. Loader
// asks for a scene from its own Update and starts a routine on the returned operation, so a single
// frame shows the old scene still present in LateUpdate and the load finished afterwards. Busy
// counts what each frame phase does, and the freeze test compares those counts with a copy taken
// beforehand.
class Loader final : public ComponentOf<Loader> {
public:
    std::string next;
    bool sawOldSceneInLateUpdate = false;
    std::shared_ptr<SceneLoadOperation> operation;
    bool routineSawDone = false;

protected:
    void Update() override {
        if (next.empty()) return;
        operation = world().LoadSceneAsync(next);
        // Clearing the name makes one assignment start one load; otherwise every later Update
        // would queue the scene again.
        next.clear();
        StartRoutine(AwaitLoad(operation));
    }
    // Overwritten every frame, so it holds the latest answer. A load applied before LateUpdate
    // would leave it false in the frame of the request.
    void LateUpdate() override { sawOldSceneInLateUpdate = world().Find("menu") != nullptr; }

private:
    // Taken by value so that the coroutine keeps its own share of the operation while suspended; a
    // reference could dangle once the caller's pointer changes.
    Routine AwaitLoad(std::shared_ptr<SceneLoadOperation> op) {
        co_await op;
        routineSawDone = op->IsDone();
    }
};

TEST(Scenes, LoadIsQueuedToTheFrameEndAndKeepsMarkedObjects) {
    HookLog log;
    FrameDriver driver;
    World& w = driver.world();
    w.RegisterScene("Menu", [&](World& world) {
        world.CreateObject("menu").AddComponent<HookRecorder>(log, "menu").recordFrames = false;
    });
    w.RegisterScene("Main", [&](World& world) {
        world.CreateObject("track").AddComponent<HookRecorder>(log, "track").recordFrames = false;
    });
    ASSERT_TRUE(w.LoadSceneNow("Menu"));
    GameObject& keeper = w.CreateObject("Modules");
    // Loader sits on the root that is kept, so this reference stays valid after the switch to
    // Main.
    Loader& loader = keeper.AddComponent<Loader>();
    GameObject& keptChild = w.CreateObject("child", &keeper.transform());
    w.DontDestroyOnLoad(keptChild);  // marks its root
    driver.StepFrame();

    log.clear();
    loader.next = "Main";
    driver.StepFrame();
    EXPECT_TRUE(loader.sawOldSceneInLateUpdate);
    ASSERT_TRUE(loader.operation);
    EXPECT_TRUE(loader.operation->IsDone());
    EXPECT_TRUE(loader.operation->succeeded());
    EXPECT_FLOAT_EQ(loader.operation->progress(), 1.0f);
    EXPECT_EQ(w.activeSceneName(), "Main");
    EXPECT_EQ(w.Find("menu"), nullptr);
    EXPECT_EQ(w.Find("Modules/child"), &keptChild);
    // The old scene is torn down before the new one wakes. Start is missing here because the load
    // comes at the frame end; it follows in the next frame.
    EXPECT_EQ(log, (HookLog{"menu.OnDisable", "menu.OnDestroy", "track.Awake", "track.OnEnable"}));

    log.clear();
    driver.StepFrame();
    EXPECT_EQ(log, (HookLog{"track.Start"}));
    EXPECT_TRUE(loader.routineSawDone);
}

TEST(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    FrameDriver driver;
    World& w = driver.world();
    w.RegisterScene("Menu", [](World& world) { world.CreateObject("menu"); });
    w.LoadSceneNow("Menu");
    const engine::log::Capture capture;
    const auto operation = w.LoadSceneAsync("Nowhere");
    driver.StepFrame();
    // A failed load still completes, so code awaiting the operation is not left suspended;
    // succeeded() tells the two endings apart.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->succeeded());
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_NE(w.Find("menu"), nullptr);
    EXPECT_FALSE(w.LoadSceneNow("Nowhere"));
}

class PauseService final : public WorldService {
public:
    explicit PauseService(HookLog& log) : log(log) {}
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "service.Pause(true)" : "service.Pause(false)"); }
    // Logged so that a frame slipping through a freeze would show up in the comparison.
    void OnFrameBegin() override { log.push_back("service.frame"); }

private:
    // Held by reference, so the log must outlive the service. The tests declare the log before the
    // driver, which is therefore destroyed first.
    HookLog& log;
};

TEST(Pause, ReachesEveryActiveEnabledComponentAndTheServices) {
    HookLog log;
    FrameDriver driver;
    driver.world().AddService<PauseService>(log);
    driver.BuildScene([&](World& w) {
        w.CreateObject("on").AddComponent<HookRecorder>(log, "on").recordFrames = false;
        w.CreateObject("disabled").AddComponent<HookRecorder>(log, "disabled").SetEnabled(false);
        GameObject& hidden = w.CreateObject("hidden");
        hidden.AddComponent<HookRecorder>(log, "hidden");
        hidden.SetActive(false);
    });
    log.clear();
    driver.Pause();
    EXPECT_TRUE(driver.world().applicationPaused());
    driver.Resume();
    // Components hear of a change before the services, on pause and on resume alike. The disabled
    // component and the one on the inactive object add nothing.
    EXPECT_EQ(log, (HookLog{"on.Pause(true)", "service.Pause(true)", "on.Pause(false)", "service.Pause(false)"}));
}

// Counts everything a frame could do.
class Busy final : public ComponentOf<Busy> {
public:
    int fixed = 0, updates = 0, lates = 0, invokes = 0, routineSteps = 0;
    std::vector<bool> pauses;
    void Tick() { ++invokes; }

protected:
    // Gives the freeze test two kinds of waiting to watch: a repeating timed call and a routine
    // that waits on RealSeconds.
    void Start() override {
        InvokeRepeating(&Busy::Tick, 0.1f, 0.1f);
        StartRoutine(Loop());
    }
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

private:
    Routine Loop() {
        for (;;) {
            co_await RealSeconds(0.05f);
            ++routineSteps;
        }
    }
};

TEST(Freeze, StopsEveryPhaseAndBothClocksWithPauseRaisedAroundIt) {
    HookLog log;
    FrameDriver driver;
    driver.world().AddService<PauseService>(log);
    Busy* busy = nullptr;
    driver.BuildScene([&](World& w) { busy = &w.CreateObject("busy").AddComponent<Busy>(); });
    driver.StepFor(1.0);
    // Must be a copy: world().time() returns a live object, and a reference would compare the
    // clock with itself. The counters of busy are copied for the same reason.
    const Time before = driver.world().time();
    const Busy counts = *busy;
    log.clear();

    driver.Freeze();
    EXPECT_TRUE(driver.world().frozen());
    driver.StepFor(10.0);
    const Time& during = driver.world().time();
    EXPECT_EQ(during.frameCount, before.frameCount);
    EXPECT_EQ(during.timeMicros, before.timeMicros);
    EXPECT_EQ(during.unscaledTimeMicros, before.unscaledTimeMicros);
    EXPECT_EQ(busy->fixed, counts.fixed);
    EXPECT_EQ(busy->updates, counts.updates);
    EXPECT_EQ(busy->lates, counts.lates);
    EXPECT_EQ(busy->invokes, counts.invokes);
    EXPECT_EQ(busy->routineSteps, counts.routineSteps);
    EXPECT_EQ(log, (HookLog{"service.Pause(true)"})) << "no frame hook while frozen";

    driver.Thaw();
    EXPECT_EQ(busy->pauses, (std::vector<bool>{true, false}));
    driver.StepFor(1.0);
    EXPECT_EQ(busy->invokes, counts.invokes + 10);  // 1 s at 0.1 s: the freeze lost nothing
    // 50 fixed steps in 1 s, so one step is 0.02 s; steps made up for the frozen 10 s would push
    // the count far higher.
    EXPECT_EQ(busy->fixed, counts.fixed + 50);
    // 1 s before the freeze plus 1 s after it; the frozen 10 s do not count even on the unscaled
    // clock.
    EXPECT_NEAR(driver.world().time().unscaledTime, 2.0f, 1e-5f);
}

}  // namespace
