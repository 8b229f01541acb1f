#include "run/SkisController.h"
#include "tests/run/RunFixture.h"

namespace qv {
namespace {

class HeroOnTrackTest : public test::RunTest {};

// The running hero of the main scene on the authored track: the commands reach it as the page
// gives them, it settles on each lane and its jump tops out 5 above the take-off.
TEST_F(HeroOnTrackTest, TheHeroChangesLanesAndJumpsOnTheAuthoredTrack) {
    StartRun();
    StepPhysics(10);
    HeroController& hero = Hero();
    hero.MoveRight(true);
    StepPhysics(12);  // 5 units at 25 units per second: 10 steps
    EXPECT_EQ(hero.numberLaneOld, 1);
    EXPECT_NEAR(hero.transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(hero.statusHero, StatusHero::left);
    hero.MoveLeft(true);
    hero.MoveLeft(true);  // buffered, runs when the first change ends
    StepPhysics(24);
    EXPECT_EQ(hero.numberLaneOld, -1);
    EXPECT_NEAR(hero.transform().position().x, -5.0f, 1e-3f);

    const float takeOff = hero.transform().position().y;
    hero.MoveUp(true);
    float top = takeOff;
    for (int step = 0; step < 60 && hero.mesStartJump; ++step) {
        StepPhysics(1);
        top = std::max(top, hero.transform().position().y);
    }
    EXPECT_NEAR(top - takeOff, hero.jumpNormalHeight, 1e-3f);
    EXPECT_FALSE(hero.mesStartJump);
    EXPECT_TRUE(hero.checkFalling);
}

// The hero of the main scene rides the board in use: putting a board on attaches that board's
// model, and it goes when the board's card ends.
TEST_F(HeroOnTrackTest, TheBoardPutOnIsTheBoardInUse) {
    HeroController& hero = Hero();
    ASSERT_TRUE(hero.mySkis);
    EXPECT_EQ(hero.mySkis->GetComponent<SkisController>()->idSkis, Modules::codeSkisUse);
    StartRun();
    StepPhysics(10);
    Modules::totalSkis = 1;
    hero.UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    ASSERT_TRUE(hero.skisNow);
    EXPECT_EQ(hero.skisNow->name(), "Skis");
    hero.RemoveSkisItem(true);
    StepPhysics(1);  // the model goes at the end of the frame
    EXPECT_FALSE(hero.skisNow);
}

}  // namespace
}  // namespace qv
