// The end of the run tutorial in the main scene as the game builds it: the page sits on the main
// camera below "CamContent/CameraRig", and the hero's timed end of the tutorial must reach it.
#include "tests/run/RunFixture.h"

namespace qv {
namespace {

class RunTutorialSceneTest : public test::RunTest {
protected:
    // The tutorial at its hoverboard step with a hoverboard and no head start held, and a letter
    // word half collected, in a started run with the tutorial panel up.
    void StartAtHoverboardStep() {
        Modules::gameGuide = "YES";
        Modules::stepGuide = 4;
        Modules::totalHeadStart = 0;
        Modules::totalSkis = 1;
        Modules::dataChallengeUse = "QV";
        Modules::listTextRequire = {"Q", "V"};
        Modules::listTextColect = {"Q"};
        StartRun();
        Modules::panelGameGuide->SetActive(true);
        Modules::panelChallenge->SetActive(false);
        StepPhysics(5);
    }
};

TEST_F(RunTutorialSceneTest, AHoverboardWithoutHeadStartsEndsTheTutorialAndBringsUpTheLetterWord) {
    StartAtHoverboardStep();
    Hero().UseSkis();
    ASSERT_EQ(Modules::gameGuide, "NO");
    StepSeconds(0.9);
    EXPECT_TRUE(Modules::panelGameGuide->activeSelf());
    EXPECT_FALSE(Modules::panelChallenge->activeSelf());

    StepSeconds(0.2);  // the timed end of the tutorial, 1 s after the board
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
    EXPECT_TRUE(Modules::panelChallenge->activeSelf());  // the word the tutorial held back
    EXPECT_TRUE(Page().IsInvoking(&PageMainGame::AudoHideChallenge));
}

}  // namespace
}  // namespace qv
