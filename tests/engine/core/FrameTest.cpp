// The order of a frame's phases, whole fixed steps, the frame-time cap and the clocks.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace engine;
using qv::test::FrameDriver;

namespace {

using Trace = std::vector<std::string>;

// Writes each phase it takes part in; a zero-delay timed call made in Update and a routine that
// wakes every frame mark the timed-call and routine phases.
class PhaseProbe final : public ComponentOf<PhaseProbe> {
public:
    explicit PhaseProbe(Trace& trace) : trace(&trace) {}
    void Timed() { trace->push_back("invoke"); }

protected:
    // The routine starts here, in the frame the probe starts, and waits for the next frame before
    // it writes anything. The first frame's trace therefore has no "routine" entry.
    void Start() override {
        trace->push_back("start");
        StartRoutine(EveryFrame());
    }
    void FixedUpdate() override { trace->push_back("fixed"); }
    void Update() override {
        trace->push_back("update");
        // The zero-delay call runs later in this same frame, after Update and before the routines,
        // which is how "invoke" comes to stand between "update" and "routine".
        Invoke(&PhaseProbe::Timed, 0.0f);
    }
    void LateUpdate() override { trace->push_back("late"); }

private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            trace->push_back("routine");
        }
    }
    // Not owned. Each test declares its Trace ahead of the driver, so the trace is destroyed after
    // the world that writes to it.
    Trace* trace;
};

// Records the world-level phases a component has no hook for here. Sharing one Trace with
// PhaseProbe puts both kinds of entry in a single sequence, so their relative order can be
// compared.
class PhaseService final : public WorldService {
public:
    explicit PhaseService(Trace& trace) : trace(trace) {}
    void OnFrameBegin() override { trace.push_back("begin"); }
    // Runs once per fixed step, after the components' FixedUpdate, so a frame with two steps reads
    // "fixed physics fixed physics" and not "fixed fixed physics physics".
    void OnFixedStep() override { trace.push_back("physics"); }
    void OnAfterRoutines() override { trace.push_back("animate"); }
    void OnFrameEnd() override { trace.push_back("end"); }
    void OnDraw() override { trace.push_back("draw"); }

private:
    Trace& trace;
};

// Puts the trace on one line with single spaces, so one string comparison catches a missing, extra
// or misplaced phase. An empty trace gives an empty string.
std::string Join(const Trace& trace) {
    std::ostringstream out;
    for (std::size_t i = 0; i < trace.size(); ++i) out << (i ? " " : "") << trace[i];
    return out.str();
}

// Zero times gives an empty string, which the time scale 0 case relies on: its expected frame goes
// straight from "begin" to "update".
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct FrameCase {
    double frameSeconds;
    float timeScale;
    // Counted for the third frame alone, because time left over from earlier frames carries into
    // it. At 1/60 s the total reaches 0.0167, 0.0333 and 0.05 s, so the three frames run 0, 1 and
    // 1 steps.
    int fixedStepsInThirdFrame;
};

class FrameOrder : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameOrder, PhasesRunInOrderWithTheFixedStepsTheScaledTimeAllows) {
    const FrameCase c = GetParam();
    Trace trace;
    FrameDriver driver;
    driver.world().AddService<PhaseService>(trace);
    driver.BuildScene([&](World& w) { w.CreateObject("probe").AddComponent<PhaseProbe>(trace); });
    driver.world().SetTimeScale(c.timeScale);
    // Two frames go by first so that the one-off "start" entry and the routine's first wait are
    // over. The third frame then shows the repeating pattern.
    driver.StepFrames(2, c.frameSeconds);
    trace.clear();
    driver.StepFrames(1, c.frameSeconds);

    const std::string fixed = Repeat(" fixed physics", c.fixedStepsInThirdFrame);
    EXPECT_EQ(Join(trace), "begin" + fixed + " update invoke routine animate late end draw");
}

// Fixed steps in frame 3 = floor(3 * scaled frame / 0.02) - floor(2 * scaled frame / 0.02),
// with the frame capped at 0.1 s before scaling.
INSTANTIATE_TEST_SUITE_P(FrameTimesAndScales, FrameOrder,
                         ::testing::Values(FrameCase{1.0 / 60, 1.0f, 1},   // 0.05 s: 2 - 1
                                           FrameCase{1.0 / 30, 1.0f, 2},   // 0.1 s: 5 - 3
                                           FrameCase{0.05, 0.5f, 1},       // 0.075 s: 3 - 2
                                           FrameCase{1.0 / 60, 0.5f, 1},   // 0.025 s: 1 - 0 (0.0167 s)
                                           FrameCase{0.25, 1.0f, 5},       // capped: 0.3 s: 15 - 10
                                           FrameCase{1.0 / 60, 0.0f, 0}));  // time stands still

// With no PhaseService added, only the component's entries appear. The 0.05 s frame holds two
// whole steps of 0.02 s, and the remaining 0.01 s is not enough for a third.
TEST(FrameOrder, FirstFrameStartsBeforeTheFirstFixedStep) {
    Trace trace;
    FrameDriver driver;
    driver.BuildScene([&](World& w) { w.CreateObject("probe").AddComponent<PhaseProbe>(trace); });
    driver.StepFrames(1, 0.05);  // 0.05 s: two fixed steps
    EXPECT_EQ(Join(trace), "start fixed fixed update invoke late");
}

class FixedCounter final : public ComponentOf<FixedCounter> {
public:
    int steps = 0;
    float fixedDelta = 0.0f;
    bool flaggedInFixed = false;
    float updateDelta = 0.0f;
    // Both flags begin as the opposite of what the test expects, so a hook that never ran fails
    // the check instead of passing on its initial value.
    bool flaggedInUpdate = true;

protected:
    void FixedUpdate() override {
        ++steps;
        // The same field gives a different value in each hook: the fixed step length here, the
        // scaled frame time in Update.
        fixedDelta = time().deltaTime;
        flaggedInFixed = time().inFixedStep;
    }
    void Update() override {
        updateDelta = time().deltaTime;
        flaggedInUpdate = time().inFixedStep;
    }
};

struct StepCase {
    double frameSeconds;
    int frames;
    float timeScale;
};

class WholeSteps : public ::testing::TestWithParam<StepCase> {};

// Rounding errors must not add up over the frames. If each 1/60 s frame were cut to 16,666
// microseconds, 180 frames would total 2,999,880 and give only 149 steps.
TEST_P(WholeSteps, ThreeSecondsOfScaledTimeAreExactly150Steps) {
    const StepCase c = GetParam();
    FrameDriver driver;
    FixedCounter* counter = nullptr;
    driver.BuildScene([&](World& w) { counter = &w.CreateObject("c").AddComponent<FixedCounter>(); });
    driver.world().SetTimeScale(c.timeScale);
    driver.StepFrames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter->steps, 150);  // 3 s / 0.02 s
    // Fixed time is held in whole microseconds, 150 * 20,000, so it can be compared exactly,
    // without a tolerance.
    EXPECT_EQ(driver.world().time().fixedTimeMicros, 3'000'000);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_TRUE(counter->flaggedInFixed);
    EXPECT_FALSE(counter->flaggedInUpdate);
    // Update reads the scaled frame time, to the microsecond the clocks round to.
    EXPECT_NEAR(counter->updateDelta, c.frameSeconds * c.timeScale, 1e-6);
}

// Frame time * frames * scale must come to 3 s in every row, for example 0.05 * 60 * 1. A row with
// another product would need its own step count.
INSTANTIATE_TEST_SUITE_P(FrameTimes, WholeSteps,
                         ::testing::Values(StepCase{1.0 / 60, 180, 1.0f}, StepCase{1.0 / 30, 90, 1.0f},
                                           StepCase{0.05, 60, 1.0f},
                                           StepCase{1.0 / 60, 360, 0.5f},  // 6 s real at half speed
                                           // float frame times, as a game loop might pass them
                                           StepCase{static_cast<float>(1.0 / 60), 180, 1.0f},
                                           StepCase{static_cast<float>(1.0 / 30), 90, 1.0f}));

TEST(FrameClock, AStalledFrameCountsAsAtMostATenthOfASecond) {
    FrameDriver driver;
    FixedCounter* counter = nullptr;
    driver.BuildScene([&](World& w) { counter = &w.CreateObject("c").AddComponent<FixedCounter>(); });
    // Without the cap, this 2 s frame would need 100 fixed steps.
    driver.StepFrames(1, 2.0);
    EXPECT_EQ(counter->steps, 5);  // 0.1 s / 0.02 s
    EXPECT_FLOAT_EQ(driver.world().time().deltaTime, 0.1f);
    EXPECT_FLOAT_EQ(driver.world().time().time, 0.1f);
    // The unscaled clock tells the truth.
    EXPECT_FLOAT_EQ(driver.world().time().unscaledDeltaTime, 2.0f);
    EXPECT_FLOAT_EQ(driver.world().time().unscaledTime, 2.0f);
}

TEST(FrameClock, TimeScaleZeroStopsScaledTimeButNotFramesOrUnscaledTime) {
    FrameDriver driver;
    FixedCounter* counter = nullptr;
    driver.BuildScene([&](World& w) { counter = &w.CreateObject("c").AddComponent<FixedCounter>(); });
    driver.StepFrames(30);  // 0.5 s: 25 steps
    driver.world().SetTimeScale(0.0f);
    // At the default 1/60 s these frames add 1 s to the unscaled clock and nothing to the scaled
    // one, so the step count must still be 25 afterwards.
    driver.StepFrames(60);
    const Time& t = driver.world().time();
    EXPECT_EQ(counter->steps, 25);
    EXPECT_NEAR(t.time, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.0f);
    EXPECT_NEAR(t.unscaledTime, 1.5f, 1e-5f);  // 90 frames of 1/60 s
    EXPECT_EQ(t.frameCount, 90);
    EXPECT_FLOAT_EQ(t.timeScale, 0.0f);
}

TEST(FrameClock, SmoothDeltaTimeFollowsAChangeOfFrameTimeGradually) {
    FrameDriver driver;
    // An average that climbed from zero by a fifth each frame would only reach about 0.0179 after
    // ten frames, so this also checks that it does not start from zero.
    driver.StepFrames(10, 0.02);
    EXPECT_NEAR(driver.world().time().smoothDeltaTime, 0.02f, 1e-6f);
    driver.StepFrames(1, 0.04);
    // One frame moves it a fifth of the way: 0.02 + (0.04 - 0.02) * 0.2.
    EXPECT_NEAR(driver.world().time().smoothDeltaTime, 0.024f, 1e-6f);
}

TEST(FrameClock, ABadTimeScaleIsTakenAsZero) {
    FrameDriver driver;
    driver.world().SetTimeScale(-2.0f);
    driver.StepFrames(10);
    EXPECT_FLOAT_EQ(driver.world().time().time, 0.0f);
    // NaN compares false with every number, so a guard written only as "less than zero" would let
    // it through to the clocks.
    driver.world().SetTimeScale(std::nanf(""));
    EXPECT_FLOAT_EQ(driver.world().time().timeScale, 0.0f);
}

// Execution order: lower first, then the order of adding.
class OrderedProbe final : public ComponentOf<OrderedProbe> {
public:
    OrderedProbe(Trace& trace, std::string label, int order) : trace(&trace), label(std::move(label)), order(order) {}
    int ExecutionOrder() const override { return order; }

protected:
    void Update() override { trace->push_back(label); }
    // The apostrophe tells LateUpdate entries from Update ones, so the joined trace also shows
    // that every Update comes before the first LateUpdate.
    void LateUpdate() override { trace->push_back(label + "'"); }

private:
    Trace* trace;
    std::string label;
    int order;
};

TEST(FrameOrder, ExecutionOrderSortsEachPhaseThenAddingOrderBreaksTies) {
    Trace trace;
    FrameDriver driver;
    driver.BuildScene([&](World& w) {
        // The highest orders are added first, so running in order of adding could not produce the
        // expected trace.
        w.CreateObject("camera").AddComponent<OrderedProbe>(trace, "camera", 2000);
        w.CreateObject("track").AddComponent<OrderedProbe>(trace, "track", 1000);
        GameObject& hero = w.CreateObject("hero");
        hero.AddComponent<OrderedProbe>(trace, "hero", 0);
        // Sorting goes by component, not by object: "input" runs before "hero" although it sits on
        // the same object and was added after it. "hero" and "coin" tie at 0 and keep their order
        // of adding.
        hero.AddComponent<OrderedProbe>(trace, "input", -100);
        w.CreateObject("coin").AddComponent<OrderedProbe>(trace, "coin", 0);
    });
    driver.StepFrame();
    EXPECT_EQ(Join(trace), "input hero coin track camera input' hero' coin' track' camera'");
}

}  // namespace
