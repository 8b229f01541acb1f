// The menu music player: started, paused by the pages with music of their own, and resumed where
// it was paused.
#include "screens/SoundManager.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class SoundManagerTest : public test::GameTest {
protected:
    // The clip and the bgm reference are in place before the first frame is stepped, so the player
    // never runs a frame without its source.
    void SetUp() override {
        engine::GameObject& object = sandbox.World().CreateObject("SoundManager");
        source = &object.AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Silent("menuBgm", 30.0f));
        music = &object.AddComponent<SoundManager>();
        music->bgm = source;
        sandbox.Driver().StepFrame();
    }
    // 50 steps make a second; the cast drops any part step, which does not matter for the whole
    // seconds used here.
    void Seconds(double seconds) { sandbox.Driver().StepFrames(static_cast<int>(seconds * 50), 0.02); }

    // Plain pointers to components of the sandbox's object; nothing here deletes them.
    engine::AudioSource* source = nullptr;
    SoundManager* music = nullptr;
};

TEST_F(SoundManagerTest, TheMusicPlaysLoopedAtTheMusicVolume) {
    EXPECT_EQ(SoundManager::Instance(), music);
    // The setting counts in hundredths while the source takes a fraction: 70 becomes 0.7.
    Modules::BGMVolume = 70;
    music->PlayBgm(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
}

TEST_F(SoundManagerTest, APausedMusicResumesWhereItWasAndOnlyAFreshStartRewinds) {
    music->PlayBgm(true);
    Seconds(2.0);
    music->PlayBgm(true);  // already playing: goes on
    // The argument true asks for a fresh start, yet it must not rewind music that is already
    // running, or each return to the menu would restart the tune.
    EXPECT_NEAR(source->time(), 2.0f, 0.1f);

    music->PauseBgm();
    // The second spent paused must not count: the position stays near 2.0, not 3.0. The clip lasts
    // 30 s, so no loop wraps the time.
    Seconds(1.0);
    EXPECT_FALSE(source->isPlaying());
    music->PlayBgm(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 2.0f, 0.1f);

    // The same pause as before, but now resumed with true: this pair of calls is what rewinds to
    // 0.
    music->PauseBgm();
    music->PlayBgm(true);
    EXPECT_NEAR(source->time(), 0.0f, 0.05f);
}

TEST_F(SoundManagerTest, MusicSwitchedOffPlaysNoMenuMusic) {
    Modules::volumeBackground = 0;
    music->PlayBgm(true);
    // Both the fresh start and the resume have to respect the switch.
    music->PlayBgm(false);
    EXPECT_FALSE(source->isPlaying());
    Modules::volumeBackground = 1;
    music->PlayBgm(true);
    EXPECT_TRUE(source->isPlaying());
}

// The loops of the run: its two music loops follow the music switch, every other loop the effects
// switch; the mixer hears only what is switched on.
TEST_F(SoundManagerTest, TheRunsLoopsStartOnlyWhileTheirSwitchIsOn) {
    engine::RecordingMixer* mixer = engine::AudioService::Of(sandbox.World()).recording();
    ASSERT_NE(mixer, nullptr);
    Modules::audioBackgrond = engine::AudioClip::Silent("audioBackgrond", 8.0f);
    Modules::audioRoadBonus = engine::AudioClip::Silent("audioRoadBonus", 8.0f);
    Modules::woodMove = engine::AudioClip::Silent("woodMove", 2.0f);
    engine::GameObject& camera = sandbox.World().CreateObject("MainCamera");
    engine::GameObject& log = sandbox.World().CreateObject("Wood");
    // Returns the clips started since the last call and clears the record, so each expectation
    // below covers only the calls made after the previous one.
    const auto heard = [&] {
        std::vector<std::string> clips;
        for (const auto& play : mixer->plays()) clips.push_back(play.clip);
        mixer->ClearRecords();
        return clips;
    };
    // Throws away whatever was recorded before the loops begin.
    heard();

    Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera.transform());
    EXPECT_EQ(heard(), std::vector<std::string>{"audioBackgrond"});
    // Music switched off while it plays: the settings restart the loop, which now stops it.
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera.transform());
    EXPECT_FALSE(camera.GetComponent<engine::AudioSource>()->isPlaying());
    // The road bonus counts as music, so it leaves no record while the music is off; only the wood
    // loop appears in the list.
    Modules::PlayAudioClipLoop(Modules::audioRoadBonus, camera.transform());
    Modules::PlayAudioClipLoop(Modules::woodMove, log.transform());  // an effect: still on
    EXPECT_EQ(heard(), std::vector<std::string>{"woodMove"});

    Modules::volumeBackground = 1;
    Modules::volumeAction = 0;
    // Stopped by hand first, so the last check can only see a loop that the next call started.
    log.GetComponent<engine::AudioSource>()->Stop();
    Modules::PlayAudioClipLoop(Modules::woodMove, log.transform());
    Modules::PlayAudioClipLoop(Modules::audioRoadBonus, camera.transform());
    EXPECT_EQ(heard(), std::vector<std::string>{"audioRoadBonus"});
    EXPECT_FALSE(log.GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundManagerTest, WithoutItsSourceThePlayerDoesNothing) {
    // The source still exists on the object; only the player's reference is gone. Both calls must
    // return without using it.
    music->bgm = nullptr;
    music->PlayBgm(true);
    music->PauseBgm();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace qv
