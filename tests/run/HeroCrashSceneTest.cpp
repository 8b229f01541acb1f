#include "run/HeroController.h"
#include "screens/MessageSaveMe.h"
#include "state/Modules.h"
#include "tests/run/RunFixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using M = Modules;

// Crashes in the main scene as the game builds it: its HUD's crack pane and revive box.
class HeroCrashSceneTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartRun();
        StepPhysics(5);
        ASSERT_TRUE(M::mesSaveMeBox);
        ASSERT_TRUE(M::panelCrackGlass);
    }
    bool SaveMeShown() const { return M::mesSaveMeBox->activeInHierarchy(); }
};

TEST_F(HeroCrashSceneTest, ABackwardCrashCracksTheScreenThenOffersTheRevive) {
    ASSERT_FALSE(M::panelCrackGlass->activeSelf());
    Hero().ColliderWithBarrier(TypeFalling::backScene);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    StepSeconds(0.56);  // the crack after 0.5 s
    EXPECT_TRUE(M::panelCrackGlass->activeSelf());
    EXPECT_FALSE(SaveMeShown());
    StepSeconds(0.2);  // the box after 0.7 s
    EXPECT_TRUE(SaveMeShown());
    EXPECT_EQ(M::mesSaveMeBox->GetComponent<MessageSaveMe>()->offersShown, 1);
}

TEST_F(HeroCrashSceneTest, LeavingTheWorldSideways) {
    Hero().PlaceHero({10.5f, Hero().transform().position().y, 0.0f});
    StepPhysics(1);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    StepSeconds(2.0);
    EXPECT_FALSE(SaveMeShown());  // no revive offer
}

}  // namespace
}  // namespace qv
