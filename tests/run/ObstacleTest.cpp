// Arming obstacles (gates, chances, substitutes) and their motion by kind.
#include "run/BarrierController.h"
#include "run/ItemInformation.h"
#include "run/ItemRoll.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Positions are sums of float steps, so they are compared within this margin.
constexpr float kTolerance = 1e-4f;

// Each test starts with the tutorial off, the game in play and speed 1. At that speed a step moves
// an obstacle by exactly its speedMove, which keeps the expected positions easy to work out.
class Obstacles : public qv::test::GameTest {
protected:
    void SetUp() override {
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.0f;
    }
    // The position is the obstacle's middle, while the rules work on its near end, z minus half
    // the length. A 30 long obstacle at z 116 thus has its near end at 101. It is not armed yet,
    // so a test can still change its fields before CallStart.
    BarrierController& Obstacle(glm::vec3 at, float length, BarrierType type = BarrierType::None) {
        auto& go = sandbox.World().CreateObject("Obstacle");
        go.transform().SetPosition(at);
        auto& b = go.AddComponent<BarrierController>();
        b.lengthBarrier = length;
        b.barrierType = type;
        return b;
    }
    // Shows the object and clears startNow first, so the same obstacle can be armed again and
    // again and an earlier result cannot leak into this one. Arming counts as successful only if
    // the object is still shown and marked as started.
    bool ArmedAndShown(BarrierController& b) {
        b.gameObject().SetActive(true);
        b.startNow = false;
        b.CallStart();
        return b.gameObject().activeSelf() && b.startNow;
    }
};

TEST_F(Obstacles, ArmingGatesByStateTakeOffAndFlight) {
    Modules::rangeTakeOff = 30.0f;
    // Rows that sit next to each other pin a limit from both sides: at the menu a near end of 30
    // is hidden and 30.5 is shown, and on the jetpack a length of 3 is hidden and 3.5 is shown.
    // The ranked row repeats the hidden jetpack case and expects the opposite.
    const struct {
        StatusGame state;
        GameType type;
        bool jetpack;
        float nearEnd;
        float length;
        std::string guide;
        bool shown;
    } cases[] = {
        {StatusGame::play, GameType::Normal, false, 30, 1, "YES", false},  // the tutorial hides all
        {StatusGame::menu, GameType::Normal, false, 30, 1, "NO", false},   // in the free stretch
        {StatusGame::start, GameType::Normal, false, 30, 1, "NO", false},
        {StatusGame::flyScene, GameType::Normal, false, 30, 1, "NO", false},
        {StatusGame::menu, GameType::Normal, false, 30.5f, 1, "NO", true},
        {StatusGame::play, GameType::Normal, false, 30, 1, "NO", true},
        {StatusGame::over, GameType::Normal, false, 80, 1, "NO", false},
        {StatusGame::play, GameType::Normal, true, 60, 3, "NO", false},  // short, on the jetpack
        {StatusGame::play, GameType::Normal, true, 60, 3.5f, "NO", true},
        {StatusGame::play, GameType::Rank, true, 60, 3, "NO", true},
    };
    for (const auto& c : cases) {
        Modules::statusGame = c.state;
        Modules::gameType = c.type;
        Modules::useRocket = c.jetpack;
        Modules::gameGuide = c.guide;
        // Turns the wanted near end back into a middle position: a near end of 60 with length 3.5
        // gives z 61.75.
        auto& b = Obstacle({0, 0, c.nearEnd + c.length / 2.0f}, c.length);
        EXPECT_EQ(ArmedAndShown(b), c.shown) << static_cast<int>(c.state) << " near end " << c.nearEnd << " length "
                                             << c.length << " jetpack " << c.jetpack;
    }
}

TEST_F(Obstacles, ReArmingFollowsTheShowChanceOfASeededSource) {
    auto& b = Obstacle({0, 0, 60}, 1);
    b.percentShow = 40;
    sandbox.World().random().Seed(1234);
    // A second generator with the same seed predicts the draws. Both must advance in step, so a
    // further draw added anywhere in the arming would shift the sequence and break the comparison.
    engine::Random reference(1234);
    int shown = 0;
    int expected = 0;
    for (int i = 0; i < 200; ++i) {
        shown += ArmedAndShown(b) ? 1 : 0;
        expected += reference.Range(0, 100) < 40 ? 1 : 0;  // one draw per arming
    }
    EXPECT_EQ(shown, expected);
    // Rules out the two trivial outcomes, in which the chance would have no effect.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 200);
}

TEST_F(Obstacles, ANotShownObstacleArmsItsSubstitutePickups) {
    auto& b = Obstacle({0, 0, 60}, 1);
    // The draw is at least 0 and must be below the chance, so a chance of 0 refuses each time and
    // needs no seed.
    b.percentShow = 0;
    auto& group = sandbox.World().CreateObject("Coins");
    // Hidden beforehand, so that the arming has to be what shows it.
    group.SetActive(false);
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 3; ++i) {
        auto& coin = sandbox.World().CreateObject("Coin", &group.transform());
        coin.transform().SetPosition({0, 1, 60.0f + 4.0f * static_cast<float>(i)});
        coins.push_back(&coin.AddComponent<ItemInformation>());
    }
    EXPECT_FALSE(ArmedAndShown(b));  // without a substitute it would simply stay hidden
    b.objectOther = group;
    EXPECT_FALSE(ArmedAndShown(b));
    EXPECT_TRUE(group.activeSelf());
    // Showing the group is not enough: each coin in it must be armed as well.
    for (const auto* coin : coins) EXPECT_TRUE(coin->startNow && coin->gameObject().activeSelf());
}

TEST_F(Obstacles, EachKindMovesAsItShould) {
    Modules::rangeRunObj = 100.0f;
    // A vehicle drives once its near end reaches rangeRunObj: -0.5 × speed 1 per step.
    auto& train = Obstacle({0, 0, 101.0f + 15.0f}, 30.0f);  // near end 101: still
    train.speedMove = -0.5f;
    auto& near = Obstacle({5, 0, 100.0f + 15.0f}, 30.0f);  // near end 100: drives
    near.speedMove = -0.5f;
    // At z 50 the boulder is well inside the range and moves at once, and it also has to set its
    // rolling child going.
    auto& boulder = Obstacle({0, 0, 50}, 4, BarrierType::RockBoll);
    boulder.speedMove = -0.25f;
    auto& roller = sandbox.World().CreateObject("Roller", &boulder.transform()).AddComponent<ItemRoll>();
    auto& riser = Obstacle({-5, 0.5f, 40}, 1.5f, BarrierType::ShortStone);  // above ground: put down at once
    auto& faller = Obstacle({5, 30, 50}, 2, BarrierType::MidStone);
    auto& high = Obstacle({0, 40, 60}, 3, BarrierType::HighStone);  // beyond ShowDistance 50: waits
    auto& log = Obstacle({-5, 0, 30}, 1.5f, BarrierType::Wood);
    log.speedMove = -0.2f;
    // All are armed before the single step, so each position below reflects exactly one move.
    for (auto* b : {&train, &near, &boulder, &riser, &faller, &high, &log}) b->CallStart();
    sandbox.Driver().StepFrames(1, 0.02);  // one physics step
    EXPECT_NEAR(train.transform().position().z, 116.0f, kTolerance);
    EXPECT_NEAR(near.transform().position().z, 114.5f, kTolerance);
    EXPECT_NEAR(boulder.transform().position().z, 49.75f, kTolerance);
    EXPECT_TRUE(roller.startRoll);
    EXPECT_FLOAT_EQ(riser.transform().position().y, 0.0f);
    EXPECT_FALSE(riser.canMove);
    EXPECT_NEAR(faller.transform().position().y, 28.0f, kTolerance);  // 2 × speed 1 per step
    EXPECT_NEAR(high.transform().position().y, 40.0f, kTolerance);
    EXPECT_NEAR(log.transform().position().z, 29.8f, kTolerance);
    EXPECT_TRUE(log.playAudio);  // its rolling loop started with the first roll
    // 30 → 0 in 15 steps; the step after sees y 0 and leaves it there.
    sandbox.Driver().StepFrames(20, 0.02);
    EXPECT_FLOAT_EQ(faller.transform().position().y, 0.0f);
    EXPECT_TRUE(faller.playAudio);  // the landing sound played once it fell below 10

    // Far enough behind the hero a vehicle hides: near end ≤ −length − rangeHireBack − farMoreHide.
    Modules::rangeHireBack = 10.0f;
    auto& gone = Obstacle({0, 0, -41.0f + 15.0f}, 30.0f);  // near end −41 ≤ −30 − 10
    gone.CallStart();
    sandbox.Driver().StepFrames(1, 0.02);
    EXPECT_FALSE(gone.gameObject().activeSelf());
}

TEST_F(Obstacles, TheHornIsDecidedOnceAndOnlyForTheHerosLane) {
    auto& hero = sandbox.World().CreateObject("Hero");
    Modules::mainCharacter = hero;
    // The train runs at x 0, so a hero at 0 is in its lane and one at 5 is not. Each pass makes a
    // new train, because the decision is remembered on the train.
    for (const auto& [heroX, lit] : {std::pair{0.0f, true}, std::pair{5.0f, false}}) {
        hero.transform().SetPosition({heroX, 0, 0});
        auto& train = Obstacle({0, 0, 70.2f}, 30.0f);
        train.speedMove = -0.5f;
        auto& lights = sandbox.World().CreateObject("Lights", &train.transform());
        train.listLights = lights;
        train.CallStart();
        // The lights were created switched on, so arming must have put them out.
        EXPECT_FALSE(lights.activeSelf());
        sandbox.Driver().StepFrames(1, 0.02);  // 70.2 → 69.7: decided now
        // The decision is marked as taken in both passes, even when the lane differs and the
        // lights stay off.
        EXPECT_TRUE(train.statusPlay);
        EXPECT_EQ(lights.activeSelf(), lit) << heroX;
        // Puts the hero in the train's lane and the lights out by hand. If the decision were made
        // again, the next step would light them.
        hero.transform().SetPosition({0, 0, 0});
        lights.SetActive(false);
        sandbox.Driver().StepFrames(1, 0.02);
        EXPECT_FALSE(lights.activeSelf());  // once per arming
    }
}

}  // namespace
