// Routines: each kind of wait, nesting, stopping, and release of their frames.
#include "engine/core/World.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// Something done later, as a web request is.
struct Operation {
    bool done = false;
    bool IsDone() const { return done; }
};

class Runner final : public ComponentOf<Runner> {
public:
    // -1 stands for not woken yet; a test that starts a second wait sets it back first.
    std::int64_t resumedAt = -1;  // frame of the wake-up
    std::vector<std::string> steps;
};

struct Routines : ::testing::Test {
    FrameDriver driver;
    Runner* runner = nullptr;
    GameObject* object = nullptr;

    void SetUp() override {
        driver.BuildScene([&](World& w) {
            object = &w.CreateObject("runner");
            runner = &object->AddComponent<Runner>();
        });
    }
    std::int64_t frame() { return driver.world().time().frameCount; }
};

Routine SleepScaled(Runner& r, float seconds) {
    co_await Seconds(seconds);
    r.resumedAt = r.time().frameCount;
}
Routine SleepReal(Runner& r, float seconds) {
    co_await RealSeconds(seconds);
    r.resumedAt = r.time().frameCount;
}
// The flag is held by reference, so the caller's variable must outlive the wait.
Routine WaitFor(Runner& r, const bool& flag) {
    co_await Until([&flag] { return flag; });
    r.resumedAt = r.time().frameCount;
}
Routine WaitOperation(Runner& r, const Operation& op) {
    co_await op;
    r.resumedAt = r.time().frameCount;
}
// The pointer is taken by value and so lives in the coroutine frame, which keeps the operation
// alive for as long as the routine does.
Routine WaitShared(Runner& r, std::shared_ptr<Operation> op) {
    co_await op;
    r.resumedAt = r.time().frameCount;
}
Routine Frames(Runner& r, int count) {
    // Written before any wait, which lets a test see how far StartRoutine itself runs.
    r.steps.push_back("begin");
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
        r.steps.push_back("frame " + std::to_string(r.time().frameCount));
    }
}

TEST_F(Routines, ScaledSecondsFollowTheTimeScale) {
    driver.world().SetTimeScale(0.5f);
    runner->StartRoutine(SleepScaled(*runner, 0.5f));
    // At half speed each frame adds 1/120 s of scaled time, so 59 frames fall just short of 0.5 s
    // and the 60th reaches it.
    driver.StepFrames(59);
    EXPECT_EQ(runner->resumedAt, -1);
    driver.StepFrame();
    EXPECT_EQ(runner->resumedAt, 60);  // 0.5 s of scaled time at half speed: 1 s, 60 frames
    runner->resumedAt = -1;
    // Scaled time stands still now, so even a hundredth of a second is not over after 100 frames.
    driver.world().SetTimeScale(0.0f);
    runner->StartRoutine(SleepScaled(*runner, 0.01f));
    driver.StepFrames(100);
    EXPECT_EQ(runner->resumedAt, -1) << "frozen at time scale 0";
}

TEST_F(Routines, RealSecondsGoOnAtTimeScaleZero) {
    driver.world().SetTimeScale(0.0f);
    runner->StartRoutine(SleepReal(*runner, 0.5f));
    driver.StepFrames(30);
    EXPECT_EQ(runner->resumedAt, 30);  // 0.5 s at 1/60 s a frame
}

TEST_F(Routines, UntilWakesInTheFrameAfterItsConditionHolds) {
    bool flag = false;
    runner->StartRoutine(WaitFor(*runner, flag));
    driver.StepFrames(5);
    EXPECT_EQ(runner->resumedAt, -1);
    // Set between frames 5 and 6; the condition is looked at again in frame 6 and the routine goes
    // on in that same frame.
    flag = true;
    driver.StepFrame();
    EXPECT_EQ(runner->resumedAt, 6);
}

TEST_F(Routines, AnythingWithIsDoneCanBeAwaited) {
    Operation op;
    auto shared = std::make_shared<Operation>();
    runner->StartRoutine(WaitOperation(*runner, op));
    driver.StepFrames(3);
    op.done = true;
    driver.StepFrame();
    EXPECT_EQ(runner->resumedAt, 4);

    runner->resumedAt = -1;
    runner->StartRoutine(WaitShared(*runner, shared));
    // A weak pointer watches the operation without owning it, so the later checks show whether the
    // routine alone holds it.
    std::weak_ptr<Operation> watch = shared;
    shared.reset();  // the wait keeps it alive
    driver.StepFrames(2);
    ASSERT_FALSE(watch.expired());
    watch.lock()->done = true;
    driver.StepFrame();
    // Four frames from the first part, two of waiting and one after the operation is done make 7.
    EXPECT_EQ(runner->resumedAt, 7);
    EXPECT_TRUE(watch.expired()) << "released with the finished routine";
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndStartRunsToTheFirstWait) {
    runner->StartRoutine(Frames(*runner, 3));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
    // Two frames more than the routine needs, to show that nothing runs after its end.
    driver.StepFrames(5);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "frame 1", "frame 2", "frame 3"}));
}

Routine Outer(Runner& r) {
    r.steps.push_back("outer begin");
    co_await Frames(r, 2);
    r.steps.push_back("outer end " + std::to_string(r.time().frameCount));
}

TEST_F(Routines, AwaitingARoutineWaitsUntilItEnds) {
    runner->StartRoutine(Outer(*runner));
    driver.StepFrames(4);
    // The inner routine begins at once, without costing a frame. It ends in frame 2, and the outer
    // one goes on in the frame after, 3.
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"outer begin", "begin", "frame 1", "frame 2", "outer end 3"}));
}

// Counts live frames through a token each body holds.
Routine Holding(std::shared_ptr<int> token) {
    // The loop has no end of its own, so the token is released only when the frame is destroyed
    // from outside.
    for (;;) {
        co_await NextFrame();
        ++*token;
    }
}

TEST_F(Routines, DeactivationStopsThemAndReleasesTheirFrames) {
    auto token = std::make_shared<int>(0);
    runner->StartRoutine(Holding(token));
    runner->StartRoutine(Holding(token));
    // One reference belongs to the test and one to each of the two coroutine frames.
    EXPECT_EQ(token.use_count(), 3);
    driver.StepFrames(2);
    // Two routines over two frames add 2 * 2 = 4.
    EXPECT_EQ(*token, 4);
    object->SetActive(false);
    // Checked without stepping a frame: the release happens within SetActive itself.
    EXPECT_EQ(token.use_count(), 1) << "both frames destroyed";
    object->SetActive(true);
    driver.StepFrames(2);
    EXPECT_EQ(*token, 4) << "they do not come back";
}

TEST_F(Routines, DestructionStopsThemAndStartingOnAnInactiveObjectIsRefused) {
    auto token = std::make_shared<int>(0);
    runner->StartRoutine(Holding(token));
    driver.world().Destroy(*object);
    // Destruction takes effect at the end of a frame, so one must pass before the token is
    // counted.
    driver.StepFrame();
    EXPECT_EQ(token.use_count(), 1);

    GameObject& hidden = driver.world().CreateObject("hidden");
    hidden.SetActive(false);
    Runner& idle = hidden.AddComponent<Runner>();
    // Id 0 means the start was refused. The frame of the refused routine is released as well,
    // which the count of 1 confirms.
    EXPECT_EQ(idle.StartRoutine(Holding(token)), 0u);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, StopOneStopAllAndStopFromInsideItself) {
    auto token = std::make_shared<int>(0);
    const RoutineId first = runner->StartRoutine(Holding(token));
    runner->StartRoutine(Holding(token));
    // Stopping by id releases that one frame at once, taking the count from 3 to 2, and leaves the
    // other routine running.
    runner->StopRoutine(first);
    EXPECT_EQ(token.use_count(), 2);
    runner->StopAllRoutines();
    EXPECT_EQ(token.use_count(), 1);

    // The lambda captures nothing and gets its data as parameters, since these are kept in the
    // coroutine frame. Captures would sit in the temporary closure, which is gone before the
    // routine resumes.
    runner->StartRoutine([](Runner& r, std::shared_ptr<int> t) -> Routine {
        co_await NextFrame();
        r.StopAllRoutines();  // its own frame goes once it suspends
        co_await NextFrame();
        ++*t;
    }(*runner, token));
    driver.StepFrames(3);
    EXPECT_EQ(*token, 0);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, AWaitConditionThatStopsItsOwnRoutineEndsIt) {
    auto token = std::make_shared<int>(0);
    runner->StartRoutine([](Runner& r, std::shared_ptr<int> t) -> Routine {
        // The condition stops the very routine that is waiting on it, while it is being evaluated.
        // Returning true must not wake that routine, so the increment below is never reached and
        // the captured token is released with the frame.
        const auto stopEverything = [&r, t] {  // named: see Until
            r.StopAllRoutines();
            return true;
        };
        co_await Until(stopEverything);
        ++*t;
    }(*runner, token));
    driver.StepFrames(2);
    EXPECT_EQ(*token, 0);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    runner->StartRoutine([](Runner& r) -> Routine {
        co_await NextFrame();
        r.steps.push_back("before");
        throw std::runtime_error("bad data");
    }(*runner));
    runner->StartRoutine(Frames(*runner, 2));
    driver.StepFrames(3);
    // "begin" comes from starting the second routine. In frame 1 the first one, started earlier,
    // runs and throws; the second still gets its turn in that frame and in the next.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "before", "frame 1", "frame 2"}));
}

}  // namespace
