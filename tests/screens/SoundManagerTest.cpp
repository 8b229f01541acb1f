// The menu music player: started, paused by the pages with music of their own, and resumed where
// it was paused.
#include "screens/SoundManager.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class SoundManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::GameObject& object = sandbox.World().CreateObject("SoundManager");
        source = &object.AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Silent("menuBgm", 30.0f));
        music = &object.AddComponent<SoundManager>();
        music->bgm = source;
        sandbox.Driver().StepFrame();
    }
    void Seconds(double seconds) { sandbox.Driver().StepFrames(static_cast<int>(seconds * 50), 0.02); }

    engine::AudioSource* source = nullptr;
    SoundManager* music = nullptr;
};

TEST_F(SoundManagerTest, TheMusicPlaysLoopedAtTheMusicVolume) {
    EXPECT_EQ(SoundManager::Instance(), music);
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
    EXPECT_NEAR(source->time(), 2.0f, 0.1f);

    music->PauseBgm();
    Seconds(1.0);
    EXPECT_FALSE(source->isPlaying());
    music->PlayBgm(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 2.0f, 0.1f);

    music->PauseBgm();
    music->PlayBgm(true);
    EXPECT_NEAR(source->time(), 0.0f, 0.05f);
}

TEST_F(SoundManagerTest, WithoutItsSourceThePlayerDoesNothing) {
    music->bgm = nullptr;
    music->PlayBgm(true);
    music->PauseBgm();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace qv
