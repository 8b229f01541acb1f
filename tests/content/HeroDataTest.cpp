/*
 * Loads the clip table from the real assets and checks it by class name and field name, without
 * building a hero or chaser. Each load gives a map from a field to its list of clips, and the
 * tests check presence, lengths, list sizes and wrap modes. The failure test then shows that a
 * load that cannot succeed yields an empty map and a log line, not a crash.
 */
#include "content/ClipTable.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

class HeroDataTest : public test::GameTest {
protected:
    void SetUp() override { sandbox.World().paths().assetsDir = QV_SOURCE_DIR "/assets"; }
};

TEST_F(HeroDataTest, TheClipTableHoldsEveryHeroAndChaserClipWithALength) {
    const auto hero = ClipTable::Load(sandbox.World(), "HeroController");
    for (const char* field :
         {"aniRunNormal", "aniRunMagnet", "aniRunSkis", "aniRunSkisMagnet", "aniRunRocket", "aniRunRocketMagnet", "aniRunJumper",
          "aniRunCable", "aniRunCableMagnet", "aniRunBonus", "aniSneaker", "aniSneakerMagnet", "aniCarRun", "aniCarRunMagnet",
          "aniCarJump1", "aniCarJumpMagnet1", "aniLeftCable", "aniRightCable", "aniCarLeft", "aniCarRightMagnet", "aniCarDown",
          "aniFallNormal", "aniFallRocket", "aniFallJumper", "aniFallCable", "aniCallSkis", "aniDriver", "aniMoveUp",
          "aniMoveDown", "aniCarEnter", "aniCarExit", "aniDieBack", "aniDieFront", "aniDieBackScene", "aniDieCatch",
          "aniCarCatch", "aniCarDie1", "aniCarDieMagnet2", "aniLeftSkisWall", "aniRightSkisWallMagnet", "aniSideLeft",
          "aniSideRight", "aniIdleMenu", "aniActionMenu", "aniOhNoMenu", "aniMenuIdleSpecial", "aniSkisIdle"}) {
        const auto found = hero.find(field);
        // These two stop the test early because the loop below goes through the iterator, and an
        // empty list would let that loop pass without checking a clip.
        ASSERT_NE(found, hero.end()) << field;
        ASSERT_FALSE(found->second.empty()) << field;
        for (const auto& clip : found->second) EXPECT_GT(clip->length(), 0.0f) << field;
    }
    // A roll lasts 0.8 s: a 2.4 s clip at speed 3.
    for (const char* roll : {"aniDownNormal", "aniDownMagnet", "aniDownSkis", "aniDownSkisMagnet"}) {
        // The map's at() throws on an absent key, so a missing field ends the test here and no
        // empty entry is added.
        ASSERT_FALSE(hero.at(roll).empty());
        for (const auto& clip : hero.at(roll)) EXPECT_FLOAT_EQ(clip->length(), 2.4f) << roll;
    }
    // The in-air side clip is picked by the jump variant, so its list covers every variant.
    for (const char* jump : {"aniJumpNormal", "aniJumpMagnet", "aniJumpPower", "aniJumpMagnetPower", "aniJumpSkis",
                             "aniJumpSkisMagnet", "aniJumpSkisPower", "aniJumpSkisMagnetPower"}) {
        for (const char* side : {"aniJumpMoveLeft", "aniJumpMoveRight", "aniJumpMoveLeftMagnet", "aniJumpMoveRightMagnet"}) {
            // One variant index is used for both lists. With three jump clips the index reaches 2,
            // so a side list of two would be read past its end. Longer side lists are fine.
            EXPECT_GE(hero.at(side).size(), hero.at(jump).size()) << side << " vs " << jump;
        }
    }
    // Running has to repeat for as long as the hero runs, while a death plays through a single
    // time.
    EXPECT_EQ(hero.at("aniRunNormal").front()->wrapMode(), engine::WrapMode::Loop);
    EXPECT_EQ(hero.at("aniDieFront").front()->wrapMode(), engine::WrapMode::Once);

    const auto chaser = ClipTable::Load(sandbox.World(), "EnemyController");
    for (const char* field : {"aniRun", "aniJump", "aniFall", "aniLeftGrab", "aniRightGrab", "aniAttack", "aniIdleStart", "aniStan"}) {
        ASSERT_TRUE(chaser.count(field)) << field;
        EXPECT_FALSE(chaser.at(field).empty()) << field;
    }
}

TEST_F(HeroDataTest, AMissingClassOrFileGivesAnEmptyTableWithALine) {
    engine::log::Capture log;
    // The table file is present here and only the class is unknown; the next load has a valid
    // class but no file.
    EXPECT_TRUE(ClipTable::Load(sandbox.World(), "NoSuchClass").empty());
    sandbox.World().paths().assetsDir = "/nonexistent";
    EXPECT_TRUE(ClipTable::Load(sandbox.World(), "HeroController").empty());
    // The capture spans both loads, so this line asks for a message from at least one of them.
    EXPECT_TRUE(log.Contains("clip table"));
}

}  // namespace
}  // namespace qv
