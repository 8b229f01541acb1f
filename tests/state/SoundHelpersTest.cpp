/*
 * Checks how effects and loops are played through Modules: which source is taken, at what volume
 * and at what pitch. Effects share the two sources of a pool, while a loop plays on a source of
 * the object it is given. The coin pitch and the time of the last coin are kept in Modules between
 * calls, so the results depend on the game time, which the tests move on by stepping frames.
 */
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioService.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SoundHelpersTest : public test::GameTest {
protected:
    void SetUp() override {
        // The service and the sources must exist before Modules is pointed at them. The two
        // volumes differ, so a helper that used the wrong one would be caught.
        sandbox.World().AddService<engine::AudioService>();
        engine::GameObject& pool = sandbox.World().CreateObject("Sounds");
        first = &pool.AddComponent<engine::AudioSource>();
        second = &pool.AddComponent<engine::AudioSource>();
        Modules::audioSource = {first, second};
        Modules::EffectVolume = 80;
        Modules::BGMVolume = 30;
    }
    // Steps whole 1/60 s frames until the game time reaches `seconds`.
    void RunUntil(float seconds) {
        while (sandbox.World().time().time < seconds) sandbox.Driver().StepFrame();
    }

    // Five seconds keep a source busy through the quick calls of a test, which forces the next
    // effect onto another source.
    std::shared_ptr<const engine::AudioClip> coin = engine::AudioClip::Silent("EatCoin", 5.0f);
    std::shared_ptr<const engine::AudioClip> click = engine::AudioClip::Silent("ButtonClick", 5.0f);
    engine::AudioSource* first = nullptr;
    engine::AudioSource* second = nullptr;
};

TEST_F(SoundHelpersTest, QuickCoinsClimbInPitchAndAPauseStartsTheRampAgain) {
    RunUntil(1.0f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_FLOAT_EQ(first->pitch(), 0.75f);  // the first coin starts at minPitchCoin
    EXPECT_FLOAT_EQ(first->volume(), 0.8f);  // EffectVolume 80 / 100
    EXPECT_TRUE(first->isPlaying());
    RunUntil(1.2f);
    Modules::PlayAudioClipFree(coin, true);  // within 0.5 s: 0.75 + 0.04
    // The first source is still playing its clip, so this coin went to the second.
    EXPECT_FLOAT_EQ(second->pitch(), 0.79f);
    const float started = Modules::oldTimePlayCoin;
    Modules::PlayAudioClipFree(coin, true);  // the same instant: dropped by the 0.1 s limit
    EXPECT_EQ(Modules::oldTimePlayCoin, started);
    // Steps of 0.2 s are longer than the 0.1 s limit and shorter than the 0.5 s pause, so each
    // coin is played and raises the pitch until the cap.
    for (float t = 1.4f; t < 2.6f; t += 0.2f) {
        RunUntil(t);
        Modules::PlayAudioClipFree(coin, true);
    }
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);  // 0.83, 0.87, 0.91, 0.95, then capped at maxPitchCoin
    RunUntil(3.5f);
    Modules::PlayAudioClipFree(coin, true);  // after a pause of 0.5 s or more
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.75f);
}

TEST_F(SoundHelpersTest, EffectsUseAFreeSourceOrTheFirstAndRespectTheSwitch) {
    Modules::PlayAudioClipFree(click, false);
    // The 0.1 s limit is for coins: this click comes at the same instant as the first and still
    // plays.
    Modules::PlayAudioClipFree(click, false);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FLOAT_EQ(second->pitch(), 1.0f);
    const auto other = engine::AudioClip::Silent("Upgrade", 1.0f);
    Modules::PlayAudioClipFree(other, false);  // every source busy: the first is cut and reused
    EXPECT_EQ(first->clip(), other);
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(click, false);
    // With the switch off the call leaves the sources alone. Otherwise the click would have cut
    // the first source again and replaced its clip.
    EXPECT_EQ(first->clip(), other);
    Modules::volumeAction = 1;
    Modules::audioSource.clear();
    Modules::PlayAudioClipFree(nullptr, false);  // nothing to play, nowhere to play it: no effect
    Modules::PlayAudioClipFree(click, false);
}

TEST_F(SoundHelpersTest, LoopsPlayOnTheObjectsOwnSourceAtMusicVolume) {
    engine::GameObject& camera = sandbox.World().CreateObject("MainCamera");
    // Stopping must not add a source to an object that has none, whereas playing does.
    Modules::StopAudioClipLoop(click, camera.transform());  // no source: nothing
    EXPECT_EQ(camera.GetComponent<engine::AudioSource>(), nullptr);
    Modules::PlayAudioClipLoop(click, camera.transform());
    engine::AudioSource* own = camera.GetComponent<engine::AudioSource>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->loop());
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(own->volume(), 0.3f);  // BGMVolume 30 / 100
    // The clip passed need not be the one playing: null stops the loop as well.
    Modules::StopAudioClipLoop(nullptr, camera.transform());
    EXPECT_FALSE(own->isPlaying());
}

}  // namespace
}  // namespace qv
