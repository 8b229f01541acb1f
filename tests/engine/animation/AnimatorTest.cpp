// The animator: triggers, bools, clip-end transitions, events, normalised time past 1, reset on
// re-activation, clocks, and the dialog controller of the assets closing (and hiding) its dialog.
#include "engine/animation/AlphaTarget.h"
#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Drives an Animator frame by frame and checks which state it is in, how far its clip has played
// and which messages its clip events deliver. Controller builds a small state graph in code, and
// Scene puts a controller on one object beside a Listener that records the messages and the alpha
// it is given. Tests set triggers and bools first and then step frames, because transitions are
// taken during an update. Two tests load the dialog controller from the assets instead, so they
// depend on the state names, triggers and clip lengths in that file.
constexpr float kTolerance = 1e-4f;
// Ten frames make the 0.5 s of Open or Hold and twenty the 1 s of Idle, so frame counts translate
// directly into clip times.
constexpr double kFrame = 0.05;

class Listener final : public ComponentOf<Listener>, public AlphaTarget {
public:
    std::vector<std::string> calls;
    // Starts outside the 0 to 1 range the tests expect, so a later 0 or 1 shows that SetAlpha was
    // called.
    float alpha = -1.0f;
    void Tick() { calls.push_back("Tick"); }
    void OnDialogOpened() { calls.push_back("Opened"); }
    void OnDialogClosed() { calls.push_back("Closed"); }
    void SetAlpha(float a) override { alpha = a; }
    // Clip events name their receiver by string, so these keys must match the names given to
    // AddEvent and those in the dialog file. The static table is built on the first call and
    // shared by all Listeners, which keeps the returned address valid.
    const MessageTable* Messages() const override {
        static const auto table = MessageTable::Of<Listener>({{"Tick", &Listener::Tick},
                                                              {"OnDialogOpened", &Listener::OnDialogOpened},
                                                              {"OnDialogClosed", &Listener::OnDialogClosed}});
        return &table;
    }
};

// Idle (loop 1 s) --TriOpen--> Open (once 0.5 s, ticks at 0.27) --end--> Shown (loop 1 s)
// Idle --Run--> Running --!Run--> Idle; Hold (once 0.5 s) has no way out.
std::shared_ptr<AnimatorController> Controller() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop);
    auto open = std::make_shared<AnimationClip>("Open", 0.5f, WrapMode::Once);
    open->AddScaleKeys("", {{0.0f, glm::vec3(0.0f)}, {0.5f, glm::vec3(1.0f)}});
    // 0.27 s lies between the frame edges at 0.25 s and 0.30 s, so rounding in the summed frame
    // times cannot move the event into another frame.
    open->AddEvent(0.27f, "Tick");
    auto hold = std::make_shared<AnimationClip>("Hold", 0.5f, WrapMode::Once);
    auto controller = std::make_shared<AnimatorController>("Test");
    controller->AddState("Idle", idle);
    controller->AddState("Open", open);
    // Shown and Running reuse the Idle clip; only the state name tells these states apart.
    controller->AddState("Shown", idle);
    controller->AddState("Running", idle);
    controller->AddState("Hold", hold);
    // Any is never added as a state, yet the tests reach Open from Idle through this transition:
    // it stands for whichever state is current.
    controller->AddTransition("Any", "Open", {.trigger = "TriOpen"});
    // The exit time is normalised: 1.0 is the full 0.5 s of Open. With no trigger or bool named,
    // the clip's progress alone opens this way.
    controller->AddTransition("Open", "Shown", {.exitTime = 1.0f});
    controller->AddTransition("Idle", "Running", {.bools = {{"Run", true}}});
    controller->AddTransition("Running", "Idle", {.bools = {{"Run", false}}});
    return controller;
}

// The order of the members matters, since they are initialised as declared: the driver and its
// world must exist before the object, and the object before its components. The animator is set in
// the constructor because it needs the controller argument.
struct Scene {
    qv::test::FrameDriver driver;
    GameObject& object = driver.world().CreateObject("dialog");
    Listener& listener = object.AddComponent<Listener>();
    Animator& animator;
    explicit Scene(std::shared_ptr<const AnimatorController> controller = Controller())
        : animator(object.AddComponent<Animator>(std::move(controller))) {
        // A test that needs another frame length sets it again after building the Scene.
        driver.SetFrameSeconds(kFrame);
    }
};

}  // namespace

TEST(Animator, ATriggerIsTakenByOneTransitionAndCanBeReset) {
    Scene s;
    // No frame has run yet: the first state added is already current.
    EXPECT_EQ(s.animator.currentStateName(), "Idle");
    s.animator.SetTrigger("TriOpen");
    s.animator.ResetTrigger("TriOpen");
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Idle") << "a reset trigger is gone";

    s.animator.SetTrigger("TriOpen");
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Open");
    EXPECT_FALSE(s.animator.IsTriggerSet("TriOpen")) << "used up by the transition";
    // The transition comes before the time step within one update, so the new clip gets this
    // frame's time. Stepping first and switching afterwards would leave 0 here.
    EXPECT_NEAR(s.animator.normalizedTime(), 0.1f, kTolerance);  // 0.05 s of 0.5 s, the frame it entered
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Open") << "no second transition without a new trigger";
}

TEST(Animator, BoolsChooseTransitionsBothWays) {
    Scene s;
    s.animator.SetBool("Run", true);
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Running");
    s.driver.StepFrames(3);
    EXPECT_EQ(s.animator.currentStateName(), "Running") << "a bool holds until changed";
    s.animator.SetBool("Run", false);
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Idle");
}

TEST(Animator, ClipEndTransitionsEventsAndNormalisedTimePastOne) {
    Scene s;
    s.animator.SetTrigger("TriOpen");
    s.driver.StepFrames(5);  // 0.25 s into Open
    EXPECT_TRUE(s.listener.calls.empty());
    // The scale goes from 0 to 1 over 0.5 s, so at 0.25 s it is 0.25 / 0.5 = 0.5.
    EXPECT_NEAR(s.object.transform().localScale().x, 0.5f, kTolerance);
    s.driver.StepFrame();  // 0.30 s: the event at 0.27 s
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Tick"}));
    s.driver.StepFrames(4);  // 0.50 s: Open is at its end, the exit is taken at the next update
    EXPECT_EQ(s.animator.currentStateName(), "Open");
    // The last key is shown for a whole frame before the state is left: this update began at 0.45
    // s, normalised 0.9, when the exit was not yet due.
    EXPECT_NEAR(s.object.transform().localScale().x, 1.0f, kTolerance);
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Shown");
    EXPECT_EQ(s.listener.calls.size(), 1u);

    // A once clip with no way out stays, and its normalised time grows past 1.
    s.animator.Play("Hold", 0, 0.0f);
    s.driver.StepFrames(15);  // 0.75 s of a 0.5 s clip
    EXPECT_EQ(s.animator.currentStateName(), "Hold");
    EXPECT_NEAR(s.animator.normalizedTime(), 1.5f, kTolerance);
}

TEST(Animator, AnEventAtAClipsEndFiresWhenItsExitIsTakenAHairEarly) {
    auto open = std::make_shared<AnimationClip>("Open", 0.5f, WrapMode::Once);
    // The event sits exactly on the clip's end, the same moment at which the exit falls due.
    open->AddEvent(0.5f, "OnDialogOpened");
    auto controller = std::make_shared<AnimatorController>("EndEvent");
    controller->AddState("Open", open);
    controller->AddState("Shown", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop));
    controller->AddTransition("Open", "Shown", {.exitTime = 1.0f});
    Scene s(controller);
    s.driver.StepFrame();
    // Float frame times summing to just short of the end: the exit time counts as met.
    s.animator.Play("Open", 0, 0.9999995f);
    // The exit is taken with the clip still short of 0.5 s, so the event has not been passed yet.
    // It must be sent on leaving Open or it would be lost, as the clip of Shown has no events.
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "Shown");
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Opened"}));
    s.driver.StepFrames(3);
    EXPECT_EQ(s.listener.calls.size(), 1u);
}

TEST(Animator, PlayAtANormalisedTimeAndSpeed) {
    Scene s;
    s.animator.Play("Open", 0, 0.5f);  // 0.25 s into the 0.5 s clip
    s.animator.SetSpeed(2.0f);
    s.driver.StepFrame();                // 0.1 s more of clip
    EXPECT_EQ(s.animator.currentStateName(), "Open");
    // 0.25 s + 0.05 s x 2 = 0.35 s, and 0.35 / 0.5 = 0.7.
    EXPECT_NEAR(s.animator.normalizedTime(), 0.7f, kTolerance);
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Tick"})) << "0.27 s lies between 0.25 s and 0.35 s";
    s.animator.Play("Open");  // the current state, without a time: goes on
    s.driver.StepFrame();
    // The speed is still 2, so the frame adds 0.1 / 0.5 = 0.2 to 0.7. A rewind by Play would give
    // 0.2 instead.
    EXPECT_NEAR(s.animator.normalizedTime(), 0.9f, kTolerance);
}

TEST(Animator, GoesBackToItsEntryStateWhenActivatedAgain) {
    Scene s;
    s.animator.SetBool("Run", true);
    s.driver.StepFrames(2);
    ASSERT_EQ(s.animator.currentStateName(), "Running");
    s.object.SetActive(false);
    s.driver.StepFrames(3);
    s.object.SetActive(true);
    // Read straight after the activation, with no step between: a reset put off to the next update
    // would still show Running.
    EXPECT_EQ(s.animator.currentStateName(), "Idle");
    EXPECT_FALSE(s.animator.GetBool("Run")) << "parameters start again from their initial values";
    EXPECT_FLOAT_EQ(s.animator.normalizedTime(), 0.0f);
}

TEST(Animator, UnscaledAnimatorsRunAtTimeScaleZeroAndScaledOnesWait) {
    struct Case {
        AnimatorUpdateMode mode;
        float normalized;
    };
    // Three frames of 0.05 s at time scale 0: an unscaled Idle (1 s) has played 0.15 s.
    for (const Case c : {Case{AnimatorUpdateMode::Unscaled, 0.15f}, Case{AnimatorUpdateMode::Scaled, 0.0f}}) {
        // A new Scene for each mode, so neither played time nor time scale carries over.
        Scene s;
        s.animator.SetUpdateMode(c.mode);
        s.driver.world().SetTimeScale(0.0f);
        s.driver.StepFrames(3);
        EXPECT_NEAR(s.animator.normalizedTime(), c.normalized, kTolerance);
    }
}

TEST(Animator, UnknownStatesAndParametersAreLoggedOnceAndIgnored) {
    Scene s;
    // The capture must start before the calls whose log lines it counts.
    const log::Capture capture;
    s.animator.Play("NoSuchStateInTheDialog");
    s.animator.Play("NoSuchStateInTheDialog");
    s.animator.SetTrigger("NoSuchTriggerInTheDialog");
    EXPECT_EQ(s.animator.currentStateName(), "Idle");
    const auto lines = capture.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("NoSuchStateInTheDialog") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains("NoSuchTriggerInTheDialog"));

    // An Animator without a controller has no state; stepping it must still work.
    Animator& bare = s.driver.world().CreateObject("bare").AddComponent<Animator>();
    s.driver.StepFrame();
    EXPECT_EQ(bare.currentStateName(), "");
    EXPECT_FLOAT_EQ(bare.normalizedTime(), 0.0f);
}

TEST(Animator, TheDialogControllerOpensThenItsClosingClipHidesTheDialog) {
    const auto controller = AnimationLoader::ControllerFromFile(std::string(QV_SOURCE_DIR) + "/assets/animation/dialog.json");
    // Stops the test when the file did not load, before a Scene is built on a null controller.
    ASSERT_NE(controller, nullptr);
    Scene s(controller);
    s.animator.SetTrigger("TriOpen");
    s.driver.StepFrames(6);  // 0.30 s: the 0.25 s opening is over
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Opened"}));
    EXPECT_NEAR(s.listener.alpha, 1.0f, kTolerance);
    s.driver.StepFrame();
    EXPECT_EQ(s.animator.currentStateName(), "DialogShown");

    s.animator.SetTrigger("TriClose");
    s.driver.StepFrames(3);  // 0.15 s of the 0.2 s closing
    EXPECT_TRUE(s.object.activeSelf());
    // Five frames are 0.25 s, one more than the closing needs, which leaves room for rounding in
    // the sums.
    s.driver.StepFrames(2);  // past 0.20 s: the last event still reaches the dialog, then it is hidden
    EXPECT_FALSE(s.object.activeSelf());
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Opened", "Closed"}));
    EXPECT_NEAR(s.listener.alpha, 0.0f, kTolerance);

    s.object.SetActive(true);
    EXPECT_EQ(s.animator.currentStateName(), "DialogIdle");
}

TEST(Animator, AnEventAtTheEndOfAClipFiresAtSixtyFramesASecondBeforeTheExitTimeLeavesIt) {
    const auto controller = AnimationLoader::ControllerFromFile(std::string(QV_SOURCE_DIR) + "/assets/animation/dialog.json");
    ASSERT_NE(controller, nullptr);
    Scene s(controller);
    s.driver.SetFrameSeconds(1.0 / 60.0);  // 15 frames are the 0.25 s opening, up to rounding
    s.animator.SetTrigger("TriOpen");
    // Five frames more than the opening needs, so the exit has been taken and an event sent twice
    // would show in the list.
    s.driver.StepFrames(20);
    EXPECT_EQ(s.animator.currentStateName(), "DialogShown");
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"Opened"}));
}
