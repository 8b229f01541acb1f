// Tweens: durations and speeds, easing, paths, delays, loops, clocks, callbacks, kills and
// destroyed targets or owners.
#include "engine/core/Mathf.h"
#include "engine/core/MessageTable.h"
#include "engine/tween/Tweens.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;
// Frames of 0.05 s; a tween made before a frame takes its first step in that frame.
constexpr double kFrame = 0.05;

// Records the messages it receives by name in one list, so a test can check both that they came
// and in which order.
class Slot final : public ComponentOf<Slot> {
public:
    std::vector<std::string> calls;
    void OnTweenStart() { calls.push_back("start"); }
    void OnTweenCompleteSet() { calls.push_back("complete"); }
    const MessageTable* Messages() const override {
        // Built on the first call and shared by every Slot, so the returned pointer stays valid.
        // The names must match the TweenMessage text exactly, as they are the only link between a
        // tween and these methods.
        static const auto table = MessageTable::Of<Slot>(
            {{"OnTweenStart", &Slot::OnTweenStart}, {"OnTweenCompleteSet", &Slot::OnTweenCompleteSet}});
        return &table;
    }
};

// One world with one object, made anew for each case. The driver must stay the first member: the
// two references below it are initialised from its world, and members are initialised in order of
// declaration. The expected numbers rely on the object starting at the origin with scale 1.
struct Scene {
    qv::test::FrameDriver driver;
    GameObject& object = driver.world().CreateObject("coin");
    Tweens& tweens = Tweens::Of(driver.world());
    std::vector<std::string> calls;
    // Fixes the step before any frame runs, so that 10 frames are 0.5 s in every test.
    Scene() { driver.SetFrameSeconds(kFrame); }
    float x() const { return object.transform().position().x; }
};

}  // namespace

TEST(Tween, DurationWinsOverSpeedWithADefaultOfOneSecond) {
    struct Case {
        const char* what;
        TweenArgs args;
        int frames;
        float x;  // a move from x 0 to x 10
    };
    // Each expected x is 10 times the eased fraction of time. Speed 20 makes 10 units last 0.5 s,
    // so 8 frames (0.4 s) reach 0.8 of the way, x 8. The cases that name no ease also pin the
    // default curve as linear.
    const Case cases[] = {
        {"time 1 s, linear: half way at 0.5 s", {.time = 1.0f}, 10, 5.0f},
        {"time 0.5 s wins over speed 100 (which would take 0.1 s)", {.time = 0.5f, .speed = 100.0f}, 8, 8.0f},
        {"time 0.5 s, at its end", {.time = 0.5f, .speed = 100.0f}, 10, 10.0f},
        {"speed 20 alone: 10 units take 0.5 s", {.speed = 20.0f}, 8, 8.0f},
        {"neither: 1 s", {}, 10, 5.0f},
        {"in-out quad at a quarter: 2 * 0.25^2 = 0.125", {.time = 1.0f, .ease = Ease::InOutQuad}, 5, 1.25f},
        {"in-out quart at a quarter: 8 * 0.25^4 = 0.03125", {.time = 1.0f, .ease = Ease::InOutQuart}, 5, 0.3125f},
    };
    for (const Case& c : cases) {
        // A fresh scene puts the object back at x 0 with no tween left from the case before.
        Scene s;
        s.tweens.MoveTo(s.object, {10.0f, 0.0f, 0.0f}, c.args);
        s.driver.StepFrames(c.frames);
        EXPECT_NEAR(s.x(), c.x, kTolerance) << c.what;
    }
}

TEST(Tween, PathsGoAtAnEvenPaceAlongTheirLength) {
    // (0,0,0) -> (4,0,0) -> (4,3,0): 7 units in 1 s.
    Scene s;
    // The time is shared out by length, not by leg: with half a second for each leg the object
    // would already be at the corner, x 4, after 10 frames instead of at 3.5.
    s.tweens.MoveAlongPath(s.object, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, {.time = 1.0f});
    s.driver.StepFrames(10);  // 3.5 units along: on the first leg
    EXPECT_NEAR(s.x(), 3.5f, kTolerance);
    s.driver.StepFrames(5);  // 5.25 units: 1.25 up the second leg
    EXPECT_NEAR(s.object.transform().position().y, 1.25f, kTolerance);
    EXPECT_NEAR(s.x(), 4.0f, kTolerance);
    // 21 frames in all, one more than the 1 s needs: the object must rest on the last point and
    // the tween must be gone.
    s.driver.StepFrames(6);
    EXPECT_NEAR(s.object.transform().position().y, 3.0f, kTolerance);
    EXPECT_FALSE(s.tweens.IsTweening(s.object));

    // From where the object is: (0,0,-4) to (0,0,0) first, then to (3,0,0): 7 units again.
    Scene from;
    from.object.transform().SetPosition({0, 0, -4});
    // CurrentPosition puts the object's own position in front of the given points. Half of the 7
    // units is 3.5, which from z -4 ends at -0.5, still on the added leg.
    from.tweens.MoveAlongPath(from.object, {{0, 0, 0}, {3, 0, 0}}, {.time = 1.0f}, PathStart::CurrentPosition);
    from.driver.StepFrames(10);
    EXPECT_NEAR(from.object.transform().position().z, -0.5f, kTolerance);
}

TEST(Tween, DelayedTweensStartFromWhereTheObjectIsAndCallBackInOrder) {
    Scene s;
    // The frame number in each entry pins the timing as well as the order: 0.2 s of delay is 4
    // frames, and 0.2 s of movement is 4 more.
    s.tweens.MoveTo(s.object, {10, 0, 0}, {.time = 0.2f, .delay = 0.2f,
                                           .onStart = [&] { s.calls.push_back("start@" + std::to_string(s.driver.world().time().frameCount)); },
                                           .onComplete = [&] { s.calls.push_back("done@" + std::to_string(s.driver.world().time().frameCount)); }});
    s.driver.StepFrames(2);
    s.object.transform().SetPosition({6, 0, 0});  // moved during the delay
    s.driver.StepFrames(2);                       // 0.2 s: the delay is over
    EXPECT_EQ(s.calls, (std::vector<std::string>{"start@4"}));
    // The start point is read when the delay ends, not when the tween is made: 6 + 0.5 * 4 = 8,
    // whereas a start at 0 would give 5.
    s.driver.StepFrames(2);  // half way from 6 to 10
    EXPECT_NEAR(s.x(), 8.0f, kTolerance);
    // Runs two frames past the end at frame 8, so a second completion would show up in the list.
    s.driver.StepFrames(4);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"start@4", "done@8"}));
    EXPECT_FLOAT_EQ(s.x(), 10.0f);

    // A scale-from tween hides its object at once, through its delay.
    Slot& slot = s.object.AddComponent<Slot>();
    // Runs from the given scale to the one the object has at the call, here from 0 to 1. The
    // callbacks go by message name to the Slot on the same object.
    s.tweens.ScaleFrom(s.object, glm::vec3(0.0f), {.time = 0.2f, .delay = 0.1f,
                                                   .onStartMessage = TweenMessage{"OnTweenStart"},
                                                   .onCompleteMessage = TweenMessage{"OnTweenCompleteSet"}});
    // Checked before any frame is stepped, as otherwise the object could be seen at full size
    // while the delay runs.
    EXPECT_FLOAT_EQ(s.object.transform().localScale().x, 0.0f);
    s.driver.StepFrames(4);  // 0.1 s of delay, then half of 0.2 s
    EXPECT_NEAR(s.object.transform().localScale().x, 0.5f, kTolerance);
    s.driver.StepFrames(2);
    EXPECT_FLOAT_EQ(s.object.transform().localScale().x, 1.0f);
    EXPECT_EQ(slot.calls, (std::vector<std::string>{"start", "complete"}));
}

TEST(Tween, LoopsRestartOrGoBackAndForth) {
    // The swing: to -5 degrees about z and back, 1 s each way, for ever.
    Scene swing;
    // With no time given each way takes the default 1 s, and with no cycle count the swing does
    // not end.
    swing.tweens.RotateTo(swing.object, {0, 0, -5}, {.loop = TweenLoop::PingPong});
    // Measured as a signed difference from 0, so that an angle reported as 355 reads as -5.
    const auto z = [&] { return mathf::DeltaAngle(0.0f, swing.object.transform().localEulerAngles().z); };
    const std::pair<int, float> swingAt[] = {{10, -2.5f}, {20, -5.0f}, {30, -2.5f}, {40, 0.0f}, {50, -2.5f}};
    int stepped = 0;
    for (const auto& [frames, expected] : swingAt) {
        // The table holds total frame counts, so only the difference from the last entry is
        // stepped.
        swing.driver.StepFrames(frames - stepped);
        stepped = frames;
        EXPECT_NEAR(z(), expected, 1e-3f) << "after " << frames << " frames";
    }
    EXPECT_TRUE(swing.tweens.IsTweening(swing.object));

    // Two restarting cycles of a value, then one completion.
    Scene twice;
    std::vector<float> values;
    int completions = 0;
    twice.tweens.ValueTo(twice.object, 0.0f, 1.0f, {.time = 0.1f, .loop = TweenLoop::Restart, .cycles = 2,
                                                    .onUpdate = [&](float v) { values.push_back(v); },
                                                    .onComplete = [&] { ++completions; }});
    twice.driver.StepFrames(6);
    // A cycle of 0.1 s is two frames. The frame that ends the first cycle reports the start of the
    // second, 0 and not 1, so the end value arrives only once. Six frames are stepped but the last
    // two must add nothing.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.5f, kTolerance);
    EXPECT_NEAR(values[1], 0.0f, kTolerance) << "the second cycle starts again";
    EXPECT_NEAR(values[2], 0.5f, kTolerance);
    EXPECT_FLOAT_EQ(values[3], 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    for (const bool unscaled : {true, false}) {
        Scene s;
        s.driver.world().SetTimeScale(0.0f);
        // Both runs use the same world settings and differ only in the clock the tween reads.
        s.tweens.MoveTo(s.object, {10, 0, 0}, {.time = 1.0f, .unscaledTime = unscaled});
        s.driver.StepFrames(4);
        EXPECT_NEAR(s.x(), unscaled ? 2.0f : 0.0f, kTolerance);  // 0.2 s of 1 s
    }
}

TEST(Tween, KilledTweensAndTweensWhoseTargetOrOwnerDiedEndWithoutCallingBack) {
    Scene s;
    World& world = s.driver.world();
    GameObject& page = world.CreateObject("page");
    GameObject& kept = world.CreateObject("kept");
    GameObject& owned = world.CreateObject("owned");
    GameObject& messaged = world.CreateObject("messaged");
    int completions = 0;
    // Shared by several tweens, so the final count of 1 shows that just one of them completed.
    const auto count = [&] { ++completions; };
    const TweenId killed = s.tweens.MoveTo(s.object, {10, 0, 0}, {.time = 0.2f, .onComplete = count});
    s.tweens.ScaleTo(s.object, glm::vec3(2.0f), {.time = 0.2f, .onComplete = count});
    const TweenId keptId = s.tweens.MoveTo(kept, {10, 0, 0}, {.time = 0.2f, .onComplete = count});
    s.tweens.MoveTo(owned, {10, 0, 0}, {.time = 0.2f, .onComplete = count, .owner = page});
    // Here the page is the receiver of the message, not the owner. No counter sees this tween; its
    // stopped position is what proves that it ended with the page.
    s.tweens.MoveLocalTo(messaged, {10, 0, 0}, {.time = 0.2f, .onCompleteMessage = TweenMessage{"Gone", {}, page}});
    s.driver.StepFrame();
    EXPECT_TRUE(s.tweens.IsRunning(killed));

    // Ends the move and the scale together and at once: the object keeps the one step it made,
    // 0.05 of 0.2 s, which is x 2.5.
    s.tweens.KillAll(s.object);
    world.Destroy(page);  // owner of one tween, receiver of another; gone at the end of the next frame
    // With the frame before, six frames in all: enough for the 4-frame tweens to finish if nothing
    // had stopped them, as the one on kept does.
    s.driver.StepFrames(5);
    EXPECT_FALSE(s.tweens.IsTweening(s.object));
    EXPECT_NEAR(s.x(), 2.5f, kTolerance) << "a killed tween leaves its object where it was (0.05 of 0.2 s)";
    EXPECT_FALSE(s.tweens.IsRunning(keptId));
    EXPECT_FLOAT_EQ(kept.transform().position().x, 10.0f);
    EXPECT_EQ(completions, 1) << "only the tween of a living target and owner called back";
    // Two steps ran (0.1 of 0.2 s) before the page's destroy took effect.
    EXPECT_NEAR(owned.transform().position().x, 5.0f, kTolerance);
    EXPECT_NEAR(messaged.transform().position().x, 5.0f, kTolerance);

    // A target destroyed in the middle of its tween.
    GameObject& doomed = world.CreateObject("doomed");
    s.tweens.MoveTo(doomed, {10, 0, 0}, {.time = 0.2f, .onComplete = count});
    s.driver.StepFrame();
    world.Destroy(doomed);
    s.driver.StepFrames(5);
    EXPECT_FALSE(s.tweens.IsTweening(doomed));
    // Still the single completion from kept; the destroyed target added none.
    EXPECT_EQ(completions, 1);
}

TEST(Tween, WaitsWhileItsObjectIsInactiveAndCallbacksMayStartMoreTweens) {
    Scene s;
    // The callback runs inside a frame step and adds a tween to the same object whose tween is
    // just ending.
    s.tweens.MoveTo(s.object, {10, 0, 0}, {.time = 0.2f, .onComplete = [&] {
        s.tweens.MoveTo(s.object, {10, 10, 0}, {.time = 0.2f});
    }});
    s.driver.StepFrame();
    s.object.SetActive(false);
    // Far longer than the tween's 0.2 s, yet x stays at the 2.5 of its first step: inactive frames
    // do not use up its time.
    s.driver.StepFrames(10);
    EXPECT_NEAR(s.x(), 2.5f, kTolerance);
    s.object.SetActive(true);
    s.driver.StepFrames(3);  // the first ends; the chained one starts in the next frame
    EXPECT_FLOAT_EQ(s.x(), 10.0f);
    // The chained tween starts from (10, 0, 0), so two frames, half of its 0.2 s, raise y to 5.
    s.driver.StepFrames(2);
    EXPECT_NEAR(s.object.transform().position().y, 5.0f, kTolerance);
}
