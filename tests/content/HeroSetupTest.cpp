#include "content/CharacterCatalogue.h"

#include "run/HeroController.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class HeroSetupTest : public test::GameTest {
protected:
    void SetUp() override {
        sandbox.World().paths().assetsDir = QV_SOURCE_DIR "/assets";
        sandbox.World().CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        CharacterCatalogue::Build(sandbox.World());
        sandbox.Driver().StepFrame();
    }

    std::vector<HeroController*> Heroes() const {
        std::vector<HeroController*> heroes;
        for (const CharacterCloth& cloth : Modules::listHeroCloth) {
            if (cloth.model) heroes.push_back(cloth.model->GetComponent<HeroController>());
        }
        return heroes;
    }
};

TEST_F(HeroSetupTest, EveryHeroTemplateCarriesTheAuthoredClipsAndTuning) {
    const auto heroes = Heroes();
    ASSERT_FALSE(heroes.empty());
    for (const HeroController* hero : heroes) {
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->aniRunNormal);
        EXPECT_EQ(hero->aniRunNormal->name(), "RunNormal");
        EXPECT_EQ(hero->aniJumpNormal.size(), 3u);
        EXPECT_EQ(hero->aniLeftCable.size(), 2u);
        ASSERT_TRUE(hero->aniHero);
        EXPECT_TRUE(hero->aniHero->HasClip("JumpNormal3"));
        EXPECT_TRUE(hero->aniHero->HasClip("CarEnter"));
        // tuning/hero.json, where it differs from the class's defaults
        EXPECT_FLOAT_EQ(hero->speedMoveLeftRight, 12.5f);
        EXPECT_FLOAT_EQ(hero->speedJumpNormal, 9.1f);
        EXPECT_FLOAT_EQ(hero->speedBalloonFly, 15.0f);
    }
}

// A roll lasts its clip (2.4 s, 0.8 s at numSpeedAni 3); the in-air side move draws its entry by
// the jump variant, an index into the plain, magnet and sneaker jump lists.
TEST_F(HeroSetupTest, RollClipsLastTwoPointFourSecondsAndSideListsCoverEveryJumpVariant) {
    for (const HeroController* hero : Heroes()) {
        for (const auto* rolls : {&hero->aniDownNormal, &hero->aniDownMagnet, &hero->aniDownSkis, &hero->aniDownSkisMagnet}) {
            ASSERT_FALSE(rolls->empty());
            for (const auto& clip : *rolls) EXPECT_FLOAT_EQ(clip->length(), 2.4f) << clip->name();
        }
        for (const auto& clip : {hero->aniCarDown, hero->aniCarDownMagnet}) {
            ASSERT_TRUE(clip);
            EXPECT_FLOAT_EQ(clip->length(), 2.4f) << clip->name();
        }
        // Plain runs index the plain side lists with aniJumpNormal or aniJumpPower; magnet runs
        // the magnet side lists with aniJumpMagnet or aniJumpPower.
        for (const auto* side : {&hero->aniJumpMoveLeft, &hero->aniJumpMoveRight}) {
            EXPECT_GE(side->size(), hero->aniJumpNormal.size());
            EXPECT_GE(side->size(), hero->aniJumpPower.size());
        }
        for (const auto* side : {&hero->aniJumpMoveLeftMagnet, &hero->aniJumpMoveRightMagnet}) {
            EXPECT_GE(side->size(), hero->aniJumpMagnet.size());
            EXPECT_GE(side->size(), hero->aniJumpPower.size());
        }
    }
}

}  // namespace
}  // namespace qv
