// Timed calls keyed by method: repeat, cancel, several pending, the zero-delay rule, deactivation,
// destruction and time scale 0.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// Counts and orders the timed calls that a Caller component receives while a FrameDriver steps the
// world. Hit stamps each run with its frame number and can also write to a trace or to a counter
// outside the component, while flags make Update or Hit itself queue a zero-delay call. The
// TimedCalls fixture builds a scene with one Caller before each test. Expected counts rest on
// frames of 1/60 s unless a test passes its own step.
class Caller final : public ComponentOf<Caller> {
public:
    int hits = 0, others = 0;
    std::vector<std::int64_t> hitFrames;
    std::vector<std::string>* trace = nullptr;
    bool zeroDelayFromUpdate = false;
    bool reinvokeFromHit = false;
    int* sharedHits = nullptr;  // outlives the component

    void Hit() {
        ++hits;
        if (sharedHits) ++*sharedHits;
        hitFrames.push_back(time().frameCount);
        if (trace) trace->push_back("hit");
        // Queues itself on each run while the flag is set. If such a call ran in the same phase,
        // the phase would never end.
        if (reinvokeFromHit) Invoke(&Caller::Hit, 0.0f);
    }
    void Other() { ++others; }

protected:
    void Update() override {
        if (trace) trace->push_back("update");
        if (zeroDelayFromUpdate) {
            // Cleared first so that one Update queues one call and later frames add none.
            zeroDelayFromUpdate = false;
            Invoke(&Caller::Hit, 0.0f);
        }
    }
    void LateUpdate() override {
        if (trace) trace->push_back("late");
    }
};

struct TimedCalls : ::testing::Test {
    FrameDriver driver;
    // Points into the driver's world, as object does, and must not be used once that object is
    // destroyed.
    Caller* caller = nullptr;
    GameObject* object = nullptr;

    void SetUp() override {
        driver.BuildScene([&](World& w) {
            object = &w.CreateObject("caller");
            caller = &object->AddComponent<Caller>();
        });
    }
};

TEST_F(TimedCalls, RepeatingCallFiresAtItsFirstDelayThenEachPeriod) {
    caller->InvokeRepeating(&Caller::Hit, 1.0f, 0.5f);
    // The next hit would be due at 3.0 s, frame 180, so stopping six frames earlier keeps the
    // count away from that boundary.
    driver.StepFrames(174);  // 2.9 s: hits at 1.0, 1.5, 2.0, 2.5
    EXPECT_EQ(caller->hits, 4);
    EXPECT_EQ(caller->hitFrames.front(), 60);  // 1.0 s at 1/60 s a frame
    EXPECT_TRUE(caller->IsInvoking(&Caller::Hit));
}

TEST_F(TimedCalls, RepeatingFasterThanTheFrameCatchesUpWithinTheFrame) {
    caller->InvokeRepeating(&Caller::Hit, 0.0f, 0.005f);
    // 0.3 s holds 60 periods of 0.005 s, and the hit at 0 makes 61. One call per frame would give
    // only 6.
    driver.StepFrames(6, 0.05);  // 0.3 s: hits at 0, 0.005, ..., 0.3 -> 61
    EXPECT_EQ(caller->hits, 61);
}

TEST_F(TimedCalls, CancelByMethodLeavesTheOthers) {
    caller->Invoke(&Caller::Hit, 0.5f);
    caller->Invoke(&Caller::Hit, 0.7f);
    caller->InvokeRepeating(&Caller::Other, 0.1f, 0.1f);
    // One cancel removes both pending calls of Hit, whatever their delays.
    caller->CancelInvoke(&Caller::Hit);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Hit));
    EXPECT_TRUE(caller->IsInvoking(&Caller::Other));
    EXPECT_TRUE(caller->IsInvoking());
    driver.StepFor(1.0);
    EXPECT_EQ(caller->hits, 0);
    // Hits at 0.1, 0.2, ..., 1.0 s; the one due exactly at the end is included.
    EXPECT_EQ(caller->others, 10);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    driver.StepFor(1.0);
    EXPECT_EQ(caller->others, 10);
}

TEST_F(TimedCalls, SeveralPendingCallsOfOneMethodEachFire) {
    caller->Invoke(&Caller::Hit, 0.1f);
    caller->Invoke(&Caller::Hit, 0.1f);
    caller->Invoke(&Caller::Hit, 0.2f);
    driver.StepFor(0.15);
    // Equal method and equal delay do not merge: both calls due at 0.1 s have run by 0.15 s, and
    // the one due at 0.2 s is still pending.
    EXPECT_EQ(caller->hits, 2);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Hit));
    driver.StepFor(0.1);
    EXPECT_EQ(caller->hits, 3);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Hit));
}

TEST_F(TimedCalls, ZeroDelayFromUpdateRunsInTheSameFramesTimedCallPhase) {
    std::vector<std::string> trace;
    caller->trace = &trace;
    caller->zeroDelayFromUpdate = true;
    driver.StepFrame();
    // Places the timed-call phase between Update and LateUpdate, so a call queued in Update still
    // runs before LateUpdate.
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "hit", "late"}));
}

TEST_F(TimedCalls, ZeroDelayFromATimedCallWaitsForTheNextFrame) {
    caller->reinvokeFromHit = true;
    caller->Invoke(&Caller::Hit, 0.0f);
    driver.StepFrames(3);
    // The call queued before stepping runs in frame 1, and each one queued from Hit runs a frame
    // later.
    EXPECT_EQ(caller->hitFrames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(TimedCalls, CallsGoOnWhileTheObjectIsInactive) {
    caller->Invoke(&Caller::Hit, 0.1f);
    object->SetActive(false);
    driver.StepFor(0.2);
    EXPECT_EQ(caller->hits, 1);
}

TEST_F(TimedCalls, DestroyingTheObjectOrTheComponentEndsItsCalls) {
    // Lives in the test because the destroyed components can no longer be read for their own
    // counts.
    int sharedHits = 0;
    caller->sharedHits = &sharedHits;
    caller->Invoke(&Caller::Hit, 0.5f);
    GameObject& second = driver.world().CreateObject("second");
    Caller& other = second.AddComponent<Caller>();
    other.sharedHits = &sharedHits;
    other.InvokeRepeating(&Caller::Hit, 0.1f, 0.1f);
    GameObject& survivor = driver.world().CreateObject("survivor");
    survivor.AddComponent<Caller>().InvokeRepeating(&Caller::Other, 0.1f, 0.1f);
    driver.world().Destroy(*object);
    // Destroys only the component, while the line above destroys a whole object; both must drop
    // their pending calls.
    driver.world().Destroy(other);
    driver.StepFor(1.0);
    EXPECT_EQ(sharedHits, 0);
    // Shows that timed calls did run during this second, so the zero above comes from the
    // destruction.
    EXPECT_EQ(survivor.GetComponent<Caller>()->others, 10);
}

TEST_F(TimedCalls, TimeScaleZeroHoldsThemAndResumingReleasesThem) {
    caller->Invoke(&Caller::Hit, 0.1f);
    driver.world().SetTimeScale(0.0f);
    // At scale 0 these 5 s add nothing to the delay of 0.1 s, so the call stays pending until
    // scaled time moves again.
    driver.StepFor(5.0);
    EXPECT_EQ(caller->hits, 0);
    driver.world().SetTimeScale(1.0f);
    driver.StepFor(0.1);
    EXPECT_EQ(caller->hits, 1);
}

}  // namespace
