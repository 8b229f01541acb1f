// When creation, start, activation and destruction hooks run, and what `enabled` switches off.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using qv::test::FrameDriver;
using qv::test::HookLog;
using qv::test::HookRecorder;

namespace {

HookLog Without(const HookLog& log, std::initializer_list<std::string_view> hooks) {
    HookLog out;
    for (const auto& line : log) {
        const bool drop = std::any_of(hooks.begin(), hooks.end(),
                                      [&](std::string_view h) { return line.ends_with(h); });
        if (!drop) out.push_back(line);
    }
    return out;
}

// Sees the whole scene in Awake: the sibling added after it and an object made later by the builder.
class SceneReader final : public ComponentOf<SceneReader> {
public:
    explicit SceneReader(HookLog& log) : log(&log) {}

protected:
    void Awake() override {
        log->push_back(GetComponent<HookRecorder>() ? "reader.Awake sees sibling" : "reader.Awake alone");
        log->push_back(world().Find("late") ? "reader.Awake sees late object" : "reader.Awake misses late object");
    }

private:
    HookLog* log;
};

TEST(Lifecycle, ASceneRunsEveryCreationHookBeforeAnyStart) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    driver.BuildScene([&](World& w) {
        GameObject& a = w.CreateObject("a");
        a.AddComponent<SceneReader>(log);
        a.AddComponent<HookRecorder>(log, "a");
        GameObject& child = w.CreateObject("child", &a.transform());
        child.AddComponent<HookRecorder>(log, "child");
        GameObject& hidden = w.CreateObject("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<HookRecorder>(log, "hidden");
        w.CreateObject("late").AddComponent<HookRecorder>(log, "late");
    });
    EXPECT_EQ(log, (HookLog{"reader.Awake sees sibling", "reader.Awake sees late object", "a.Awake", "a.OnEnable",
                            "child.Awake", "child.OnEnable", "late.Awake", "late.OnEnable"}));
    log.clear();
    driver.StepFrame();
    EXPECT_EQ(Without(log, {"Update"}), (HookLog{"a.Start", "child.Start", "late.Start"}));
}

// Adds a recorder to a new object from inside its own Update, once.
class Spawner final : public ComponentOf<Spawner> {
public:
    explicit Spawner(HookLog& log) : log(&log) {}

protected:
    void Update() override {
        if (done) return;
        done = true;
        world().CreateObject("spawned").AddComponent<HookRecorder>(*log, "spawned");
        log->push_back("-- spawned");
    }

private:
    HookLog* log;
    bool done = false;
};

TEST(Lifecycle, AComponentAddedDuringAFrameStartsBeforeItsFirstFixedStep) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    driver.BuildScene([&](World& w) { w.CreateObject("spawner").AddComponent<Spawner>(log); });
    driver.SetFrameSeconds(0.05);  // two fixed steps a frame
    driver.StepFrames(2);
    // Creation hooks at once; no LateUpdate in the frame it was added (it has not started);
    // then Start ahead of the next frame's first fixed step (0.05 to 0.1 s: steps at 0.06, 0.08, 0.1).
    EXPECT_EQ(log, (HookLog{"spawned.Awake", "spawned.OnEnable", "-- spawned", "spawned.Start", "spawned.FixedUpdate",
                            "spawned.FixedUpdate", "spawned.FixedUpdate", "spawned.Update", "spawned.LateUpdate"}));
}

TEST(Lifecycle, ActivationRunsHooksDownTheTreeAndAwakeOnlyOnce) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    driver.BuildScene([&](World& w) {
        parent = &w.CreateObject("parent");
        parent->SetActive(false);
        child = &w.CreateObject("child", &parent->transform());
    });
    auto& recorder = child->AddComponent<HookRecorder>(log, "child");
    recorder.recordFrames = false;
    EXPECT_TRUE(log.empty()) << "no hooks while the parent is inactive";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(log, (HookLog{"child.Awake", "child.OnEnable"}));
    driver.StepFrame();
    parent->SetActive(false);
    parent->SetActive(true);
    child->SetActive(false);
    parent->SetActive(false);
    child->SetActive(true);  // parent still off: nothing
    driver.StepFrame();
    EXPECT_EQ(log, (HookLog{"child.Awake", "child.OnEnable", "child.Start", "child.OnDisable", "child.OnEnable",
                            "child.OnDisable"}));

    log.clear();
    driver.world().Destroy(*parent);
    driver.StepFrame();
    EXPECT_EQ(log, (HookLog{"child.OnDestroy"})) << "inactive: no second OnDisable";
}

TEST(Lifecycle, AnObjectNeverActivatedIsDestroyedWithoutHooks) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    GameObject& hidden = driver.world().CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<HookRecorder>(log, "hidden");
    driver.world().Destroy(hidden);
    driver.StepFrame();
    EXPECT_TRUE(log.empty());
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    GameObject& off = driver.world().CreateObject("off");
    off.SetActive(false);
    GameObject& moving = driver.world().CreateObject("moving");
    moving.AddComponent<HookRecorder>(log, "moving").recordFrames = false;
    moving.transform().SetParent(&off.transform());
    moving.transform().SetParent(nullptr);
    EXPECT_EQ(log, (HookLog{"moving.Awake", "moving.OnEnable", "moving.OnDisable", "moving.OnEnable"}));
}

// Counts frame hooks and keeps a timed call and a routine going while disabled.
class Worker final : public ComponentOf<Worker> {
public:
    int starts = 0, updates = 0, lates = 0, fixeds = 0, enables = 0, disables = 0, ticks = 0, routineTicks = 0;
    void Tick() { ++ticks; }

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
    void FixedUpdate() override { ++fixeds; }
};

Routine CountFrames(Worker& w) {
    for (;;) {
        co_await NextFrame();
        ++w.routineTicks;
    }
}

TEST(Lifecycle, DisabledComponentGetsNoFrameHooksAndNoStartUntilEnabled) {
    FrameDriver driver;
    Worker* worker = nullptr;
    driver.BuildScene([&](World& w) { worker = &w.CreateObject("w").AddComponent<Worker>(); });
    worker->SetEnabled(false);
    worker->SetEnabled(false);  // once only
    EXPECT_EQ(worker->disables, 1);
    worker->InvokeRepeating(&Worker::Tick, 0.1f, 0.1f);
    worker->StartRoutine(CountFrames(*worker));

    driver.StepFor(1.0);
    EXPECT_EQ(worker->starts + worker->updates + worker->lates + worker->fixeds, 0);
    EXPECT_FALSE(worker->isActiveAndEnabled());
    // Timed calls and routines go on: ticks at 0.1 .. 1.0 s, and a routine started before the
    // first frame steps in each of the 60 frames.
    EXPECT_EQ(worker->ticks, 10);
    EXPECT_EQ(worker->routineTicks, 60);

    worker->SetEnabled(true);
    EXPECT_EQ(worker->enables, 2);
    driver.StepFrame();
    EXPECT_EQ(worker->starts, 1);
    EXPECT_EQ(worker->updates, 1);
    EXPECT_EQ(worker->lates, 1);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    GameObject* object = nullptr;
    driver.BuildScene([&](World& w) {
        object = &w.CreateObject("o");
        object->AddComponent<HookRecorder>(log, "first").recordFrames = false;
        object->AddComponent<Worker>();
    });
    driver.StepFrame();
    auto* first = object->GetComponent<HookRecorder>();
    const Ref<HookRecorder> ref(first);
    driver.world().Destroy(*first);
    EXPECT_TRUE(ref) << "lives to the end of the frame";
    driver.StepFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);
    ASSERT_NE(object->GetComponent<Worker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Worker>()->updates, 2);
    EXPECT_EQ(Without(log, {"Awake", "OnEnable", "Start"}), (HookLog{"first.OnDisable", "first.OnDestroy"}));
}

}  // namespace

namespace {

class Faulty final : public ComponentOf<Faulty> {
public:
    int updates = 0;
    void Fail() { throw std::runtime_error("timed call fault"); }

protected:
    void Update() override {
        ++updates;
        throw std::runtime_error("bad row in a table");
    }
};

TEST(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    FrameDriver driver;
    Faulty* faulty = nullptr;
    Worker* worker = nullptr;
    driver.BuildScene([&](World& w) {
        faulty = &w.CreateObject("faulty").AddComponent<Faulty>();
        worker = &w.CreateObject("worker").AddComponent<Worker>();
    });
    faulty->Invoke(&Faulty::Fail, 0.0f);
    const engine::log::Capture capture;
    driver.StepFrames(2);
    EXPECT_EQ(faulty->updates, 2);
    EXPECT_EQ(worker->updates, 2);
    EXPECT_EQ(worker->lates, 2);
    EXPECT_TRUE(capture.Contains("bad row in a table"));
    EXPECT_TRUE(capture.Contains("timed call fault"));
}

}  // namespace
