#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using M = Modules;

std::shared_ptr<const engine::AnimationClip> MakeClip(const char* name, float length, bool loop) {
    return std::make_shared<engine::AnimationClip>(name, length, loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
}

// A hero with the stand-in HeroController at the origin, and a chaser 5 units behind it with one
// model child, a clip player and the run, jump, grab, stunned and catch clips.
class EnemyControllerTest : public test::GameTest {
protected:
    static constexpr float kNearZ = -5.0f;
    static constexpr float kFarZ = -25.0f;

    void SetUp() override {
        engine::World& w = sandbox.World();
        heroObject = &w.CreateObject("Hero");
        hero = &heroObject->AddComponent<HeroController>();
        M::mainCharacter = heroObject;

        chaserObject = &w.CreateObject("Chaser");
        model = &w.CreateObject("Model", &chaserObject->transform());
        auto& player = chaserObject->AddComponent<engine::Animation>();
        chaser = &chaserObject->AddComponent<EnemyController>();
        chaser->aniEnemy = player;
        chaser->aniRun = MakeClip("EnemyRun", 0.8f, true);
        chaser->aniJump = MakeClip("EnemyJump", 1.6f, false);
        chaser->aniRightGrab = MakeClip("EnemyRightGrab", 0.6f, false);
        chaser->aniLeftGrab = MakeClip("EnemyLeftGrab", 0.6f, false);
        chaser->aniStan = MakeClip("EnemyStan", 1.5f, false);
        chaser->aniAttack = MakeClip("EnemyAttack", 1.2f, false);
        chaser->aniIdleStart = MakeClip("EnemyIdleStart", 2.0f, true);
        chaser->pointZNear = kNearZ;
        chaser->pointZFar = kFarZ;
        chaser->playAudio = false;
        chaserObject->transform().SetPosition({0.0f, 0.0f, kNearZ});
        driver().StepFrame();  // Start plays the idle clip in the menu
    }

    void StartRun() {
        M::statusGame = StatusGame::play;
        chaser->ReStart(false);
    }
    test::FrameDriver& driver() { return sandbox.Driver(); }
    glm::vec3 ChaserAt() const { return chaserObject->transform().position(); }

    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    engine::GameObject* chaserObject = nullptr;
    engine::GameObject* model = nullptr;
    EnemyController* chaser = nullptr;
};

TEST_F(EnemyControllerTest, ReplaysTheHeroNineStepsLateWithTheOffsetTakenAtRestart) {
    heroObject->transform().SetPosition({1.0f, 0.0f, 0.0f});
    chaserObject->transform().SetPosition({3.0f, 0.0f, kNearZ});
    chaser->pointX = 0.0f;
    StartRun();  // placed at (0, 0, -5): offset hero - chaser = (1, 0, 5)
    driver().SetFrameSeconds(0.02);  // one physics step per frame

    for (int step = 1; step <= 14; ++step) {
        // The sample of step k puts the hero at x = 1 + 0.5 k, y = 0.5 k (within |x| 10, where the
        // hero's world-limit test would end the run).
        const float k = static_cast<float>(step);
        heroObject->transform().SetPosition({1.0f + 0.5f * k, 0.5f * k, 0.0f});
        hero->statusHero = step == 3 ? StatusHero::jump : StatusHero::run;
        driver().StepFrame();
        if (step < 10) {
            // Fewer than 10 samples: the target stays where the restart placed the chaser.
            EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 0.0f) << "step " << step;
            EXPECT_FLOAT_EQ(chaser->pointNewEnemy.y, 0.0f) << "step " << step;
        } else {
            // Step k replays the sample of step k - 9, less the offset (1, 0, 5).
            const float sample = static_cast<float>(step - 9);
            EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, 0.5f * sample) << "step " << step;
            EXPECT_FLOAT_EQ(chaser->pointNewEnemy.y, 0.5f * sample) << "step " << step;
        }
        EXPECT_FLOAT_EQ(chaser->pointNewEnemy.z, ChaserAt().z);
    }
    // The glide never ran (the level stayed 1), so z is the near point.
    EXPECT_FLOAT_EQ(ChaserAt().z, kNearZ);
}

TEST_F(EnemyControllerTest, AfterARunEndsTheChaserStandsAtTheHerosReturnPointX) {
    StartRun();
    driver().SetFrameSeconds(0.05);  // 20 x 0.05 = 1: the chaser stands on its target each frame
    hero->oldPointBefore = {5.0f, 0.0f, 0.0f};
    heroObject->transform().SetPosition({2.0f, 0.0f, 0.0f});
    driver().StepFor(0.5);  // 25 steps: the buffer is full
    EXPECT_NEAR(ChaserAt().x, 2.0f, 1e-4f);
    M::statusGame = StatusGame::over;
    driver().StepFor(0.2);
    EXPECT_NEAR(ChaserAt().x, 5.0f, 1e-4f);
}

TEST_F(EnemyControllerTest, TheRightGrabAfterARestartPlaysToItsEndBeforeReplayedClips) {
    StartRun();
    engine::Animation& player = *chaser->aniEnemy;
    hero->statusHero = StatusHero::jump;
    // The grab lasts 0.6 / 0.75 = 0.8 s; the jump reaches the replay after 9 steps (0.18 s).
    driver().StepFor(0.5);
    EXPECT_TRUE(player.IsPlaying("EnemyRightGrab"));
    EXPECT_FALSE(player.IsPlaying("EnemyJump"));
    driver().StepFor(0.5);
    EXPECT_TRUE(player.IsPlaying("EnemyJump"));
    EXPECT_EQ(chaser->mesRunAniOld, StatusHero::jump);
}

TEST_F(EnemyControllerTest, GoingFarGlidesBackAtTheGameSpeedAndHidesTheModelAtTheEnd) {
    sandbox.World().AddService<engine::AudioService>();
    auto& sounds = sandbox.World().CreateObject("Sounds").AddComponent<engine::AudioSource>();
    M::audioSource = {&sounds};
    M::audioPoNear = engine::AudioClip::Silent("PoNear", 1.0f);
    M::audioPoFar = engine::AudioClip::Silent("PoFar", 1.0f);
    chaser->playAudio = true;
    StartRun();
    M::speedGame = 1.0f;  // glide speed 1 x 15 = 15 units per second; 20 units take 1.33 s
    M::distanceEnemy = 2;
    driver().StepFrame();
    EXPECT_EQ(sounds.clip(), M::audioPoFar);
    driver().StepFor(1.0 - 1.0 / 60.0);
    EXPECT_NEAR(ChaserAt().z, kNearZ - 15.0f, 0.3f);  // within a frame's move (0.25 units)
    EXPECT_TRUE(model->activeSelf());
    driver().StepFor(0.5);
    EXPECT_FLOAT_EQ(ChaserAt().z, kFarZ);
    EXPECT_FALSE(model->activeSelf());

    M::distanceEnemy = 1;  // back to near: shown at once, then the glide forward
    driver().StepFrame();
    EXPECT_EQ(sounds.clip(), M::audioPoNear);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_GT(ChaserAt().z, kFarZ);
    driver().StepFor(1.5);
    EXPECT_FLOAT_EQ(ChaserAt().z, kNearZ);
}

TEST_F(EnemyControllerTest, OnTheBonusRoadTheChaserStaysHiddenWhenItComesNear) {
    M::distanceEnemy = 2;
    StartRun();
    driver().StepFrame();  // the chaser takes the far level
    EXPECT_FALSE(model->activeSelf());
    M::useBonus = true;
    M::distanceEnemy = 1;
    driver().StepFor(2.0);
    EXPECT_FLOAT_EQ(ChaserAt().z, kNearZ);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(EnemyControllerTest, ACrashWithTheChaserFarBringsItNearAndPlaysTheEndClipOnce) {
    struct Case {
        StatusHero crash;
        const char* clip;
    };
    for (const Case c : {Case{StatusHero::fallA, "EnemyStan"}, Case{StatusHero::fallB, "EnemyStan"},
                         Case{StatusHero::fallC, "EnemyAttack"}, Case{StatusHero::fallCPit, "EnemyAttack"}}) {
        M::distanceEnemy = 2;
        StartRun();
        driver().StepFrame();
        ASSERT_FALSE(model->activeSelf());
        M::statusGame = StatusGame::over;
        hero->statusHero = c.crash;
        driver().StepFrame();
        EXPECT_EQ(M::distanceEnemy, 1);
        EXPECT_TRUE(chaser->overGame);
        EXPECT_TRUE(model->activeSelf()) << "shown in the same frame";
        EXPECT_TRUE(chaser->mesMoveNearFar);
        EXPECT_TRUE(chaser->aniEnemy->IsPlaying(c.clip)) << c.clip;
        M::distanceEnemy = 2;  // later changes are the glide's business; the clip is not started again
        driver().StepFrame();
        EXPECT_TRUE(chaser->overGame);
    }
}

TEST_F(EnemyControllerTest, NothingIsRecordedInTheMenuOrWhileTimeStands) {
    StartRun();
    M::statusGame = StatusGame::menu;
    driver().StepFor(0.5);
    EXPECT_TRUE(chaser->stepHero.empty());
    M::statusGame = StatusGame::play;
    sandbox.World().SetTimeScale(0.0f);
    driver().StepFor(0.5);
    EXPECT_TRUE(chaser->stepHero.empty());
}

}  // namespace
}  // namespace qv
