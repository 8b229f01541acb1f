// Particle systems: playing for their duration on scaled time (held at time scale 0), looping,
// restarts, pause, children, activation, and a copy's state.
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::FrameDriver;

namespace {

// The tests drive a parent system of 1 s and a child system of 2 s through simulated frames and
// check their state and elapsed time. StepFor counts the game's unscaled seconds, so the expected
// times multiply them by time scale and simulation speed. Checks for an end stay about 0.02 s or
// more to either side of it, so that they don't depend on which frame crosses the line.
constexpr float kTolerance = 1e-3f;

struct Particles : ::testing::Test {
    FrameDriver driver;  // 60 frames per second
    GameObject* effect = nullptr;
    ParticleSystem* burst = nullptr;
    ParticleSystem* sparks = nullptr;  // a child system

    void SetUp() override {
        driver.BuildScene([this](World& w) {
            effect = &w.CreateObject("EatCoinEffect");
            burst = &effect->AddComponent<ParticleSystem>();
            burst->duration = 1.0f;
            burst->looping = false;
            burst->playOnAwake = false;
            sparks = &w.CreateObject("Sparks", &effect->transform()).AddComponent<ParticleSystem>();
            sparks->duration = 2.0f;
            sparks->looping = false;
            sparks->playOnAwake = false;
        });
        // One frame passes before each test. With playOnAwake off, both systems are still stopped
        // after it.
        driver.StepFrame();
    }
};

TEST_F(Particles, ANonLoopingSystemStopsPlayingOnceItsDurationHasPassedOnScaledTime) {
    // False keeps the call to this system alone; without an argument it reaches the child systems
    // too.
    burst->Play(false);
    driver.StepFor(0.98);
    EXPECT_TRUE(burst->isPlaying());
    driver.StepFor(0.04);  // 1.02 s
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->isStopped());

    // At half speed of the game's time the same second takes 2 s.
    driver.world().SetTimeScale(0.5f);
    burst->Play(false);
    driver.StepFor(1.9);
    EXPECT_TRUE(burst->isPlaying());
    // 1.9 s at scale 0.5 are 0.95 s of the system's time; the next 0.2 s bring it to 1.05, past
    // its duration of 1.
    EXPECT_NEAR(burst->elapsed(), 0.95f, kTolerance);
    driver.StepFor(0.2);
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(Particles, TimeScaleZeroHoldsASystemPlayingUnlessItRunsOnUnscaledTime) {
    burst->Play(false);
    driver.StepFor(0.5);
    driver.world().SetTimeScale(0.0f);
    // Ten seconds are far more than the half second left, so the system would have ended if it had
    // moved at all.
    driver.StepFor(10.0);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_NEAR(burst->elapsed(), 0.5f, kTolerance);

    // The time scale is still 0 here, so the child can reach the end of its 2 s on unscaled time
    // only.
    sparks->SetUseUnscaledTime(true);
    sparks->Play(false);
    driver.StepFor(2.02);
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(Particles, PlayLeavesAPlayingSystemAloneRestartsAFinishedOneAndResumesAPausedOne) {
    burst->Play(false);
    driver.StepFor(0.6);
    burst->Play(false);  // already playing: no restart
    // The two stretches add up to 1.02 s. Had the second Play restarted the system, it would stand
    // at 0.42 and still be playing.
    driver.StepFor(0.42);
    EXPECT_FALSE(burst->isPlaying());

    burst->Play(false);  // finished: from the beginning
    EXPECT_NEAR(burst->elapsed(), 0.0f, kTolerance);
    driver.StepFor(0.3);
    burst->Pause(false);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->isPaused());
    // Paused time doesn't count: the 3 s would otherwise have used up the duration.
    driver.StepFor(3.0);
    burst->Play(false);
    EXPECT_NEAR(burst->elapsed(), 0.3f, kTolerance);
    driver.StepFor(0.68);  // 0.98 s of its own time
    EXPECT_TRUE(burst->isPlaying());

    burst->Stop(false);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->isStopped());
}

TEST_F(Particles, ALoopingSystemPlaysUntilStoppedAndWrapsItsCycle) {
    burst->looping = true;
    burst->Play(false);
    driver.StepFor(2.5);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_NEAR(burst->cycleTime(), 0.5f, kTolerance);  // 2.5 s of 1 s cycles
    // The new speed applies from here on and doesn't rescale the 2.5 s already played.
    burst->SetSimulationSpeed(2.0f);
    driver.StepFor(0.1);
    EXPECT_NEAR(burst->elapsed(), 2.7f, kTolerance);  // 2.5 + 0.1 * 2
}

TEST_F(Particles, PlayAndStopReachTheActiveSystemsBelow) {
    burst->Play();
    EXPECT_TRUE(sparks->isPlaying());
    burst->Stop();
    EXPECT_FALSE(sparks->isPlaying());

    // The child is switched off while everything is stopped, so the next Play has to pass it over
    // by itself.
    sparks->gameObject().SetActive(false);
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(Particles, DeactivationStopsPlayOnAwakeStartsOnEnableAndACopyStartsStopped) {
    // A looping system never ends by its own duration, so a stop seen below comes from the
    // deactivation.
    burst->looping = true;
    burst->Play(false);
    effect->SetActive(false);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play(false);  // inactive: nothing
    effect->SetActive(true);
    EXPECT_FALSE(burst->isPlaying());

    burst->playOnAwake = true;
    // Play on awake acts when the system is enabled, so the object is switched off and on to
    // trigger it.
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());

    // Cleared before copying, or the copy would start by itself when it is enabled. The source is
    // still playing at this point, so the copy takes the settings but not the running state.
    burst->playOnAwake = false;
    burst->SetSimulationSpeed(3.0f);
    auto* copied = driver.world().Instantiate(*effect).GetComponent<ParticleSystem>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->simulationSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(copied->duration, 1.0f);
}

}  // namespace
