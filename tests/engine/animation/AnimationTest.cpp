// The per-clip player: once and loop, play without rewind, one clip at a time, events, missing clips.
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;
// Frames of 0.05 s keep the expected times round.
constexpr double kFrame = 0.05;

class EventLog final : public ComponentOf<EventLog> {
public:
    std::vector<std::string> calls;
    void Step(int n) { calls.push_back("Step " + std::to_string(n)); }
    void Done() { calls.push_back("Done"); }
    const MessageTable* Messages() const override {
        static const auto table = MessageTable::Of<EventLog>({{"Step", &EventLog::Step}, {"Done", &EventLog::Done}});
        return &table;
    }
};

std::shared_ptr<AnimationClip> Slide(const std::string& name, float length, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    clip->AddPositionKeys("", {{0.0f, glm::vec3(0.0f)}, {length, glm::vec3(1.0f, 0.0f, 0.0f)}});
    return clip;
}

struct Player {
    qv::test::FrameDriver driver;
    GameObject& object = driver.world().CreateObject("hero");
    Animation& animation = object.AddComponent<Animation>();
    Player() { driver.SetFrameSeconds(kFrame); }
};

}  // namespace

TEST(AnimationPlayer, OnceStopsAtItsEndAndRewindsWhileLoopGoesOn) {
    struct Case {
        WrapMode wrap;
        int frames;
        bool playing;
        float normalized;
        float x;
    };
    // A 0.5 s slide at speed 2 plays 0.1 s of clip per 0.05 s frame.
    const Case cases[] = {
        {WrapMode::Once, 4, true, 0.8f, 0.8f},   // 0.4 of 0.5 s
        {WrapMode::Once, 5, false, 0.0f, 1.0f},  // reached the end: stopped, time back to 0, last key held
        {WrapMode::Once, 8, false, 0.0f, 1.0f},
        {WrapMode::Loop, 5, true, 1.0f, 0.0f},   // one round done, the clip is at its start again
        {WrapMode::Loop, 7, true, 1.4f, 0.4f},   // 0.7 s: second round at 0.2 of 0.5 s
    };
    for (const Case& c : cases) {
        Player p;
        p.animation.AddClip(Slide("Slide", 0.5f, WrapMode::Once));
        p.animation.SetWrapMode("Slide", c.wrap);
        p.animation.SetSpeed("Slide", 2.0f);
        ASSERT_TRUE(p.animation.Play("Slide"));
        p.driver.StepFrames(c.frames);
        SCOPED_TRACE(testing::Message() << (c.wrap == WrapMode::Once ? "once" : "loop") << " after " << c.frames);
        EXPECT_EQ(p.animation.IsPlaying("Slide"), c.playing);
        EXPECT_EQ(p.animation.isPlaying(), c.playing);
        EXPECT_NEAR(p.animation.normalizedTime("Slide"), c.normalized, kTolerance);
        EXPECT_NEAR(p.object.transform().localPosition().x, c.x, kTolerance);
    }
}

TEST(AnimationPlayer, PlayGoesOnWithoutRewindingAndStopsTheOtherClip) {
    Player p;
    p.animation.AddClip(Slide("Run", 1.0f, WrapMode::Loop));
    p.animation.AddClip(Slide("Jump", 0.2f, WrapMode::Once));
    p.animation.Play("Run");
    p.driver.StepFrames(3);
    p.animation.Play("Run");  // already playing: goes on
    p.driver.StepFrame();
    EXPECT_NEAR(p.animation.time("Run"), 0.2f, kTolerance);  // 4 frames of 0.05 s
    p.animation.SetTime("Run", 0.0f);  // the rewind
    p.driver.StepFrame();
    EXPECT_NEAR(p.animation.time("Run"), 0.05f, kTolerance);

    p.animation.Play("Jump");
    EXPECT_FALSE(p.animation.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(p.animation.time("Run"), 0.0f);
    EXPECT_TRUE(p.animation.IsPlaying("Jump"));
    p.driver.StepFrames(4);  // 0.2 s: the jump's end
    EXPECT_FALSE(p.animation.isPlaying());
}

TEST(AnimationPlayer, EventsFireAtTheirTimesInEveryRoundAndAtTheEndOfAOnceClip) {
    Player p;
    EventLog& log = p.object.AddComponent<EventLog>();
    // Event times off the 0.05 s frame edges, so float sums cannot move them across a frame.
    auto spin = std::make_shared<AnimationClip>("Spin", 0.22f, WrapMode::Loop);
    spin->AddEvent(0.0f, "Step", 0);
    spin->AddEvent(0.13f, "Step", 1);
    auto land = std::make_shared<AnimationClip>("Land", 0.1f, WrapMode::Once);
    land->AddEvent(0.1f, "Done");
    p.animation.AddClip(spin);
    p.animation.AddClip(land);

    p.animation.Play("Spin");
    p.driver.StepFrames(5);  // 0.25 s: times 0 (at the start), 0.13 and 0.22 (the second round's 0)
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Step 0", "Step 1", "Step 0"}));

    log.calls.clear();
    p.animation.Play("Land");
    p.driver.StepFrames(4);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Done"})) << "once, when the clip reaches its end";
}

TEST(AnimationPlayer, AMissingClipIsLoggedOnceAndReadsAsStopped) {
    Player p;
    p.animation.AddClip(Slide("Run", 1.0f, WrapMode::Loop));
    const log::Capture capture;
    EXPECT_FALSE(p.animation.Play("NoSuchClipOnThisHero"));
    p.animation.SetSpeed("NoSuchClipOnThisHero", 3.0f);
    EXPECT_FALSE(p.animation.IsPlaying("NoSuchClipOnThisHero"));
    EXPECT_FLOAT_EQ(p.animation.length("NoSuchClipOnThisHero"), 0.0f);
    EXPECT_FLOAT_EQ(p.animation.normalizedTime("NoSuchClipOnThisHero"), 0.0f);
    EXPECT_FALSE(p.animation.isPlaying());
    const auto lines = capture.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("NoSuchClipOnThisHero") != std::string::npos; }),
              1);
}
