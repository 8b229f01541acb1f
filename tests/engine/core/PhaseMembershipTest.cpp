// Which components a phase reaches when objects are activated, deactivated, added or destroyed in
// the middle of it or between phases; that an inactive pool takes no part in a frame; and that
// each phase holds only the components that are on and have its hook.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/HookRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using qv::test::FrameDriver;
using qv::test::HookLog;
using qv::test::HookRecorder;

namespace {

HookLog WithoutFixedSteps(const HookLog& log) {
    HookLog out;
    for (const auto& line : log) {
        if (!line.ends_with(".FixedUpdate")) out.push_back(line);
    }
    return out;
}

// The scene of every case, in the order added (so in each phase's order): recorders "x", then
// the actor "a", then "b"; and "n", whose object is inactive from the start.
struct Scene {
    GameObject* x = nullptr;
    GameObject* b = nullptr;
    GameObject* n = nullptr;
    World* world = nullptr;
    HookLog* log = nullptr;
};

enum class When { inUpdate, inTimedCall };

// Writes "a.Update" and "a.LateUpdate", and does its action once: inside its Update, or in a
// timed call (which runs between Update and LateUpdate).
class Actor final : public ComponentOf<Actor> {
public:
    Actor(HookLog& log, std::function<void()> action, When when) : log(&log), action(std::move(action)), when(when) {}

    void Act() {
        if (action) std::exchange(action, nullptr)();
    }

protected:
    void Update() override {
        log->push_back("a.Update");
        if (when == When::inUpdate) {
            Act();
        } else {
            Invoke(&Actor::Act, 0.0f);
        }
    }
    void LateUpdate() override { log->push_back("a.LateUpdate"); }

private:
    HookLog* log;
    std::function<void()> action;
    When when;
};

struct MidPhaseCase {
    const char* name;
    When when;
    std::function<void(Scene&)> before;  // after the Starts, ahead of the frame that acts
    std::function<void(Scene&)> action;
    HookLog frameOfAction;
    HookLog nextFrame;
};

class MidPhase : public ::testing::TestWithParam<MidPhaseCase> {};

TEST_P(MidPhase, ChangesTakeEffectAsTheFrameRulesSay) {
    const MidPhaseCase& c = GetParam();
    HookLog log;  // outlives the driver, whose world writes to it as it shuts down
    FrameDriver driver;
    Scene scene;
    scene.world = &driver.world();
    scene.log = &log;
    driver.BuildScene([&](World& w) {
        scene.x = &w.CreateObject("x");
        scene.x->AddComponent<HookRecorder>(log, "x");
        w.CreateObject("a").AddComponent<Actor>(log, [&] { c.action(scene); }, c.when);
        scene.b = &w.CreateObject("b");
        scene.b->AddComponent<HookRecorder>(log, "b");
        scene.n = &w.CreateObject("n");
        scene.n->SetActive(false);
        scene.n->AddComponent<HookRecorder>(log, "n");
    });
    // The actor acts in the first frame it updates in; hold it until the Starts are behind us.
    Actor* actor = driver.world().FindObjectOfType<Actor>();
    actor->SetEnabled(false);
    driver.StepFrame();
    if (c.before) c.before(scene);
    actor->SetEnabled(true);
    log.clear();
    driver.StepFrame();
    EXPECT_EQ(WithoutFixedSteps(log), c.frameOfAction) << "the frame of the change";
    log.clear();
    driver.StepFrame();
    EXPECT_EQ(WithoutFixedSteps(log), c.nextFrame) << "the frame after";
}

const HookLog kPlainFrame{"x.Update", "a.Update", "b.Update", "x.LateUpdate", "a.LateUpdate", "b.LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    ActivationAndDestruction, MidPhase,
    ::testing::Values(
        MidPhaseCase{"DeactivatingOneNotYetReached", When::inUpdate, nullptr, [](Scene& s) { s.b->SetActive(false); },
                     {"x.Update", "a.Update", "b.OnDisable", "x.LateUpdate", "a.LateUpdate"},
                     {"x.Update", "a.Update", "x.LateUpdate", "a.LateUpdate"}},
        MidPhaseCase{"DeactivatingOneAlreadyPassed", When::inUpdate, nullptr, [](Scene& s) { s.x->SetActive(false); },
                     {"x.Update", "a.Update", "x.OnDisable", "b.Update", "a.LateUpdate", "b.LateUpdate"},
                     {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        MidPhaseCase{"DisablingOneNotYetReached", When::inUpdate, nullptr,
                     [](Scene& s) { s.b->GetComponent<HookRecorder>()->SetEnabled(false); },
                     {"x.Update", "a.Update", "b.OnDisable", "x.LateUpdate", "a.LateUpdate"},
                     {"x.Update", "a.Update", "x.LateUpdate", "a.LateUpdate"}},
        MidPhaseCase{"ReactivatingOneAheadRunsItInThisPhase", When::inUpdate, [](Scene& s) { s.b->SetActive(false); },
                     [](Scene& s) { s.b->SetActive(true); },
                     {"x.Update", "a.Update", "b.OnEnable", "b.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate"},
                     kPlainFrame},
        MidPhaseCase{"ReactivatingOneBehindWaitsForTheNextPhase", When::inUpdate,
                     [](Scene& s) { s.x->SetActive(false); }, [](Scene& s) { s.x->SetActive(true); },
                     {"a.Update", "x.OnEnable", "b.Update", "x.LateUpdate", "a.LateUpdate", "b.LateUpdate"},
                     kPlainFrame},
        MidPhaseCase{"OffAndOnAgainBeforeReachedRunsOnce", When::inUpdate, nullptr,
                     [](Scene& s) {
                         s.b->SetActive(false);
                         s.b->SetActive(true);
                     },
                     {"x.Update", "a.Update", "b.OnDisable", "b.OnEnable", "b.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate"},
                     kPlainFrame},
        MidPhaseCase{"ActivatingOneNeverStartedWaitsForItsStart", When::inUpdate, nullptr,
                     [](Scene& s) { s.n->SetActive(true); },
                     {"x.Update", "a.Update", "n.Awake", "n.OnEnable", "b.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate"},
                     {"n.Start", "x.Update", "a.Update", "b.Update", "n.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate", "n.LateUpdate"}},
        MidPhaseCase{"AddingOneJoinsFromTheNextFrame", When::inUpdate, nullptr,
                     [](Scene& s) { s.world->CreateObject("c").AddComponent<HookRecorder>(*s.log, "c"); },
                     {"x.Update", "a.Update", "c.Awake", "c.OnEnable", "b.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate"},
                     {"c.Start", "x.Update", "a.Update", "b.Update", "c.Update", "x.LateUpdate", "a.LateUpdate",
                      "b.LateUpdate", "c.LateUpdate"}},
        MidPhaseCase{"DestroyingOneWaitsForTheFrameEnd", When::inUpdate, nullptr,
                     [](Scene& s) { s.world->Destroy(*s.b); },
                     {"x.Update", "a.Update", "b.Update", "x.LateUpdate", "a.LateUpdate", "b.LateUpdate", "b.OnDisable",
                      "b.OnDestroy"},
                     {"x.Update", "a.Update", "x.LateUpdate", "a.LateUpdate"}},
        MidPhaseCase{"DeactivatingBetweenPhasesSkipsTheLateUpdate", When::inTimedCall, nullptr,
                     [](Scene& s) { s.b->SetActive(false); },
                     {"x.Update", "a.Update", "b.Update", "b.OnDisable", "x.LateUpdate", "a.LateUpdate"},
                     {"x.Update", "a.Update", "x.LateUpdate", "a.LateUpdate"}},
        MidPhaseCase{"ReactivatingBetweenPhasesRunsTheLateUpdate", When::inTimedCall,
                     [](Scene& s) { s.x->SetActive(false); }, [](Scene& s) { s.x->SetActive(true); },
                     {"a.Update", "b.Update", "x.OnEnable", "x.LateUpdate", "a.LateUpdate", "b.LateUpdate"},
                     kPlainFrame}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts every per-frame hook it gets.
class Busy final : public ComponentOf<Busy> {
public:
    int calls = 0;

protected:
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
    void OnApplicationPause(bool) override { ++calls; }
};

// Has LateUpdate only.
class LateOnly final : public ComponentOf<LateOnly> {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

std::size_t ListSize(const World& w, PhaseHook hook) { return w.phaseListSize(hook); }

void ExpectEveryPhaseHolds(const World& w, std::size_t count, const char* when) {
    for (const PhaseHook hook : {PhaseHook::FixedUpdate, PhaseHook::Update, PhaseHook::LateUpdate,
                                 PhaseHook::ApplicationPause}) {
        EXPECT_EQ(ListSize(w, hook), count) << when << ", phase " << static_cast<int>(hook);
    }
}

// A pool of `branches` x `leaves` objects, two levels below an inactive root, each with a Busy.
GameObject& BuildPool(World& w, int branches, int leaves, std::vector<Busy*>& all) {
    GameObject& root = w.CreateObject("pool");
    root.SetActive(false);
    for (int i = 0; i < branches; ++i) {
        GameObject& branch = w.CreateObject("branch" + std::to_string(i), &root.transform());
        all.push_back(&branch.AddComponent<Busy>());
        for (int j = 0; j < leaves; ++j) {
            all.push_back(&w.CreateObject("leaf", &branch.transform()).AddComponent<Busy>());
        }
    }
    return root;
}

TEST(InactivePool, TakesNoPartInAFrameAndJoinsOnlyWhileActive) {
    FrameDriver driver;
    World& w = driver.world();
    driver.SetFrameSeconds(0.05);  // two or three fixed steps a frame
    Busy& outside = w.CreateObject("hero").AddComponent<Busy>();
    std::vector<Busy*> pooled;
    GameObject& pool = BuildPool(w, 20, 50, pooled);  // 20 branches of 50: 1,020 components
    driver.StepFrames(3);
    driver.Pause();
    driver.Resume();
    EXPECT_GT(outside.calls, 0);
    for (const Busy* b : pooled) ASSERT_EQ(b->calls, 0) << "an inactive component got a hook";
    ExpectEveryPhaseHolds(w, 1, "pool inactive");

    // One branch shown: its 51 components take part; hiding it again takes them out.
    GameObject& branch = pool.transform().GetChild(3)->gameObject();
    pool.SetActive(true);
    for (int i = 0; i < pool.transform().childCount(); ++i) {
        if (i != 3) pool.transform().GetChild(i)->gameObject().SetActive(false);
    }
    driver.StepFrame();
    ExpectEveryPhaseHolds(w, 1 + 51, "one branch active");
    EXPECT_GT(branch.GetComponent<Busy>()->calls, 0);
    EXPECT_EQ(pool.transform().GetChild(4)->gameObject().GetComponent<Busy>()->calls, 0);

    pool.SetActive(false);
    driver.StepFrame();
    ExpectEveryPhaseHolds(w, 1, "pool inactive again");

    // Destroyed while active: the lists let go of it at the frame's end.
    pool.SetActive(true);
    w.Destroy(pool);
    driver.StepFrame();
    driver.StepFrame();
    ExpectEveryPhaseHolds(w, 1, "pool destroyed");
}

TEST(PhaseLists, AComponentLeavesThePhasesOfHooksItDoesNotHave) {
    FrameDriver driver;
    World& w = driver.world();
    LateOnly& first = w.CreateObject("first").AddComponent<LateOnly>();
    driver.StepFrames(2);
    EXPECT_EQ(first.lateUpdates, 2);
    EXPECT_EQ(ListSize(w, PhaseHook::Update), 0u);
    EXPECT_EQ(ListSize(w, PhaseHook::LateUpdate), 1u);

    // Its class is known by now: a second one never joins the Update phase.
    LateOnly& second = w.CreateObject("second").AddComponent<LateOnly>();
    EXPECT_EQ(ListSize(w, PhaseHook::Update), 0u);
    driver.StepFrame();
    EXPECT_EQ(second.lateUpdates, 1);
    EXPECT_EQ(ListSize(w, PhaseHook::LateUpdate), 2u);
}

}  // namespace
