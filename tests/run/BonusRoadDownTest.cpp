// A bonus-road piece: sink, rise, a short random wait, then the fall away.
#include "run/BonusRoadDown.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

class BonusRoadPiece : public qv::test::GameTest {
protected:
    void SetUp() override {
        auto& go = sandbox.World().CreateObject("Piece");
        piece = &go.AddComponent<BonusRoadDown>();
        piece->parentTran = go;
        hero.SetLayer("RNQ-Hero");
    }
    float Y() const { return piece->gameObject().transform().position().y; }

    BonusRoadDown* piece = nullptr;
    engine::GameObject& hero = sandbox.World().CreateObject("Hero");
    engine::GameObject& other = sandbox.World().CreateObject("Coin");
};

TEST_F(BonusRoadPiece, SinksRisesThenFallsAwayOnceUntilEnabledAgain) {
    piece->OnContactWith(other);  // not the hero: nothing
    EXPECT_FALSE(piece->statusRun);
    piece->OnContactWith(hero);
    ASSERT_TRUE(piece->startRunStart);
    // Frames of 0.02 s: sinks 16 × 0.02 = 0.32 a frame for 0.2 s (10 frames, 3.2 units), then
    // rises 8 × 0.02 = 0.16 a frame for 0.4 s (20 frames, 3.2 units); each phase's end uses a frame.
    sandbox.Driver().StepFrames(10, 0.02);
    EXPECT_NEAR(Y(), -3.2f, 0.33f);
    sandbox.Driver().StepFrames(22, 0.02);
    EXPECT_NEAR(Y(), 0.0f, 0.33f);  // back within one frame's motion
    EXPECT_FALSE(piece->GetStatusTrap());
    sandbox.Driver().StepFrames(30, 0.02);  // the wait is 0.1 to 0.5 s
    EXPECT_TRUE(piece->GetStatusTrap());
    piece->OnContactWith(hero);  // a second contact triggers nothing
    sandbox.Driver().StepFrames(120, 0.02);
    EXPECT_FALSE(piece->GetStatusTrap());
    // It fell 70 units a second for 2 s: about 140 below.
    EXPECT_LT(Y(), -100.0f);
    EXPECT_TRUE(piece->statusRun);
    piece->gameObject().SetActive(false);
    piece->gameObject().SetActive(true);
    EXPECT_FALSE(piece->statusRun);
}

}  // namespace
