/*
 * Gives the hero its move, roll, jump and board commands, steps a counted number of frames and
 * reads the result back from the hero's fields and the static Modules state. A side move sets
 * numberLaneNew at the command and numberLaneOld when it settles; only then can the command held
 * in addMoreMove run. The tutorial tests build a small panel of their own and follow
 * Modules::stepGuide through it. Because Modules is static, a flag raised for one command or one
 * row is cleared again before the next, or it would refuse that one too.
 */
#include "tests/run/HeroFixture.h"

#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace qv {
namespace {

using test::HeroTest;

// A lane change runs at numSpeedAct 2 x speedMoveLeftRight 12.5 = 25 units per second: the
// 5 units to the next lane take 0.2 s, 10 frames; 12 frames leave a margin.
constexpr int kLaneChangeFrames = 12;

class HeroLanesTest : public HeroTest {};

TEST_F(HeroLanesTest, ALaneChangeSettlesOnTheNextLaneAndLeavesTheOppositeStatus) {
    hero->MoveLeft(true);
    EXPECT_FALSE(hero->doneMoveLeftRight);
    // The target lane changes at the command, while numberLaneOld keeps the lane last settled on
    // until the move has ended.
    EXPECT_EQ(hero->numberLaneNew, -1);
    // The chaser grabs from the side the hero leaves.
    EXPECT_EQ(hero->statusHero, StatusHero::right);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalLeft);
    Driver().StepFrames(kLaneChangeFrames);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_NEAR(Position().x, -5.0f, kTolerance);
    EXPECT_NEAR(hero->oldPointBefore.x, -5.0f, kTolerance);
    EXPECT_EQ(Modules::swipeLeftCount, 1);

    hero->MoveRight(true);
    EXPECT_EQ(hero->statusHero, StatusHero::left);
    Driver().StepFrames(kLaneChangeFrames);
    // A move counts from the settled lane: -1 + 1 = 0, so one move right from the left lane ends
    // in the centre, not in lane 1.
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_NEAR(Position().x, 0.0f, kTolerance);
    EXPECT_EQ(Modules::swipeRightCount, 1);
}

TEST_F(HeroLanesTest, ACommandDuringALaneChangeIsBufferedReplacedByANewerOneAndRunAtTheEnd) {
    hero->MoveLeft(true);
    hero->MoveLeft(true);
    // addMoreMove remembers one refused command as a code: 1 left, 2 right, 3 up, 4 down, 0 none.
    // It is a single number and not a queue, so two commands can never wait together.
    EXPECT_EQ(hero->addMoreMove, 1);
    hero->MoveRight(true);
    EXPECT_EQ(hero->addMoreMove, 2);  // the newer command replaces the older one
    // Buffering leaves the running move alone: its target stays -1 until it has settled, and only
    // then does the buffered right move set it to 0.
    EXPECT_EQ(hero->numberLaneNew, -1);
    Driver().StepFrames(11);  // the first change ends after 10 frames (0.2 s) and the buffered one starts
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_TRUE(hero->mesStartMove);
    // The buffer is emptied as its command starts; if it kept the 2, the same move would run again
    // when this change ends.
    EXPECT_EQ(hero->addMoreMove, 0);
    Driver().StepFrames(kLaneChangeFrames);
    EXPECT_EQ(hero->numberLaneOld, 0);
}

TEST_F(HeroLanesTest, ARefusedCommandGivenWithoutCheckMoreMoveIsDropped) {
    hero->MoveLeft(true);
    // With false a command refused during a lane change is forgotten, where true would have stored
    // it as 2.
    hero->MoveRight(false);
    EXPECT_EQ(hero->addMoreMove, 0);
    // 24 frames are enough for two changes in a row, so a hero still in lane -1 shows that nothing
    // followed the first one.
    Driver().StepFrames(2 * kLaneChangeFrames);
    EXPECT_EQ(hero->numberLaneOld, -1);
}

TEST_F(HeroLanesTest, ABufferedMoveTowardTheOuterWallStaysBufferedInTheOuterLane) {
    hero->MoveLeft(true);
    hero->MoveLeft(true);
    Driver().StepFrames(2 * kLaneChangeFrames);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    // The stored left is neither started from lane -1 nor thrown away when the first change ends.
    // A left commanded directly in that lane does start outside the tutorial, so the two paths
    // differ on purpose here.
    EXPECT_EQ(hero->addMoreMove, 1);
    hero->MoveDown(true);  // a roll starts: the buffer is cleared
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroLanesTest, FromTheOuterLaneAFurtherMoveStartsOutsideTheTutorialOnly) {
    hero->MoveLeft(true);
    Driver().StepFrames(kLaneChangeFrames);
    ASSERT_EQ(hero->numberLaneOld, -1);

    Modules::gameGuide = "YES";
    Modules::stepGuide = 1;
    hero->MoveLeft(true);
    // doneMoveLeftRight is false while a change runs, so finding it true right after the command
    // means that no move began.
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->addMoreMove, 0);  // refused, not buffered

    Modules::gameGuide = "NO";
    // The tutorial is off by now, so this refusal comes from useJumper alone. The flag has to be
    // cleared before the last command, which is meant to start.
    Modules::useJumper = true;
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    Modules::useJumper = false;

    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, -2);  // toward x = -10, where the world limit ends the run
}

TEST_F(HeroLanesTest, AfterTouchingAWallMovesTowardItAreRefusedUntilAMoveAway) {
    // Sets the remembered contact directly, without a real collision, so the refusal depends on
    // this field and not on a wall in the world.
    hero->lastTypeCollider = TypeCollider::left;
    hero->MoveLeft(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    // Although true was passed, a move toward the touched wall is not stored; a buffered one would
    // push the hero at the wall again later.
    EXPECT_EQ(hero->addMoreMove, 0);
    hero->MoveRight(true);
    // top is the neutral value that ReStart also writes. The move away sets it, so the old contact
    // no longer blocks moves to the left.
    EXPECT_EQ(hero->lastTypeCollider, TypeCollider::top);
    EXPECT_EQ(hero->numberLaneNew, 1);
}

TEST_F(HeroLanesTest, CommandsOutsidePlayDoNothing) {
    Modules::statusGame = StatusGame::pause;
    hero->MoveLeft(true);
    hero->MoveUp(true);
    hero->MoveDown(true);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_FALSE(hero->isDown);
    // All three commands allow buffering, so a buffer still at 0 shows that they were dropped
    // altogether and will not run when play resumes.
    EXPECT_EQ(hero->addMoreMove, 0);
}

// Onto a lane whose ground is gone, or is a sinking piece already falling away, the hero starts
// to fall as soon as it settles there; onto a sinking piece that still holds it, or with nothing
// at all below, it does not.
TEST_F(HeroLanesTest, ALaneChangeOntoALaneWithoutGroundStartsAFall) {
    struct Case {
        const char* name;
        bool removeGround;
        bool removeDeepFloor;
        bool sinking;
        bool trapStarted;
        bool falls;
    };
    // The first two rows differ only in the deep floor: with it there is something to fall to,
    // without it the hero stays up. The last two keep the ground and differ only in startRunTrap.
    for (const Case c : {Case{"gap over the deep floor", true, false, false, false, true},
                         Case{"nothing below at all", true, true, false, false, false},
                         Case{"sinking piece falling away", false, false, true, true, true},
                         Case{"sinking piece holding", false, false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        Settle();
        engine::GameObject& left = Lane(-1);
        left.SetActive(!c.removeGround);
        deepFloor->SetActive(!c.removeDeepFloor);
        auto* piece = left.GetComponent<BonusRoadDown>();
        // A lane without the component gets one in a sinking row, and one that is found is reused.
        // startRunTrap is rewritten for it each time, so the row before cannot decide this row's
        // fall.
        if (c.sinking && !piece) piece = &left.AddComponent<BonusRoadDown>();
        if (piece) piece->startRunTrap = c.trapStarted;
        hero->MoveLeft(true);
        Driver().StepFrames(kLaneChangeFrames);
        EXPECT_EQ(hero->numberLaneOld, -1);
        EXPECT_EQ(hero->checkFalling, c.falls);
        // Compares two booleans: in a row without a fall any status except fall will do, in a row
        // with one it must be exactly fall.
        EXPECT_EQ(hero->statusHero == StatusHero::fall, c.falls);
        if (c.falls) {
            EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
        }
        // Puts back what the row changed, since the next one uses the same lane, floor and hero;
        // without the move to x 0 its left command would start from the wrong place.
        left.SetActive(true);
        deepFloor->SetActive(true);
        if (piece) piece->SetEnabled(false);
        hero->transform().SetPosition({0.0f, kGroundTop, 0.0f});
    }
}

TEST_F(HeroLanesTest, ARollHalvesTheColliderPushesDownAndEndsWithItsClip) {
    engine::GameObject& collider = *hero->myCollider;
    // Both values are read before the roll because the roll overwrites them, and its end has to
    // bring back exactly these.
    const float scaleY = collider.transform().localScale().y;
    const float pointY = collider.transform().localPosition().y;
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isDown);
    EXPECT_NEAR(collider.transform().localScale().y, scaleY * 0.5f, kTolerance);
    // The local height is halved together with the scale, so a lower edge at local 0 stays at 0
    // instead of lifting off the ground.
    EXPECT_NEAR(collider.transform().localPosition().y, pointY * 0.5f, kTolerance);
    // 20 x speedGame 0.78 x numSpeedAct 2 = 31.2 units per second straight down.
    EXPECT_NEAR(hero->myRigidbody->velocity().y, -20.0f * Modules::speedGame * hero->numSpeedAct, kTolerance);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
    EXPECT_EQ(Modules::rollDownCount, 1);

    hero->MoveDown(true);  // a second roll before the first ends is refused
    EXPECT_EQ(hero->addMoreMove, 4);
    // rollDownCount counts rolls that started, not commands given, so the refused one leaves it at
    // 1 until the buffer runs it.
    EXPECT_EQ(Modules::rollDownCount, 1);

    // The roll clip is 2.4 s at numSpeedAni 3: 0.8 s, 40 frames. Its end restores the collider and
    // runs the buffered roll (a few frames of margin for the clip's end).
    Driver().StepFrames(45);
    EXPECT_EQ(Modules::rollDownCount, 2);
    Driver().StepFrames(45);
    EXPECT_FALSE(hero->isDown);
    // Two rolls ran back to back. Had the second taken the halved collider as its original size,
    // the scale would end at half of scaleY here.
    EXPECT_NEAR(collider.transform().localScale().y, scaleY, kTolerance);
    EXPECT_NEAR(collider.transform().localPosition().y, pointY, kTolerance);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(HeroLanesTest, ARollInTheAirCutsTheRise) {
    hero->MoveUp(true);
    Driver().StepFrames(5);
    ASSERT_TRUE(hero->mesStartJump);
    const float y = Position().y;
    hero->MoveDown(true);
    EXPECT_FALSE(hero->mesStartJump);
    // The roll has to finish the jump as well as stop the rise: with doneJumpHero left false,
    // later jumps would still be refused.
    EXPECT_TRUE(hero->doneJumpHero);
    Driver().StepFrames(5);
    EXPECT_LT(Position().y, y);
}

// Tutorial tests start at step 0 with a hand-built panel, 3 boards and no head starts. Tests of a
// later step write stepGuide themselves instead of playing the steps before it.
class HeroGuideTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::GameObject& panel = World().CreateObject("PanelGameGuide");
        text = &World().CreateObject("TextGuide", &panel.transform()).AddComponent<engine::Text>();
        arrow = &World().CreateObject("ArrowGuide", &panel.transform());
        icon = &World().CreateObject("IconItemBuy", &panel.transform()).AddComponent<engine::Image>();
        // Starts disabled, so that finding it enabled later can only come from the head-start
        // step.
        icon->SetEnabled(false);
        Modules::panelGameGuide = panel;
        Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
        Modules::totalSkis = 3;
        // With no head starts the board is the last step; the test of the other ending raises this
        // to 1.
        Modules::totalHeadStart = 0;
    }

    std::string Guide(const char* key) const { return AllLanguages::Text(key, Modules::indexLanguage); }
    // Lets the lane change end, because a second side move given in the middle of one would only
    // be buffered.
    void Finish() { Driver().StepFrames(kLaneChangeFrames); }

    engine::Text* text = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(HeroGuideTest, TheStepsAdvanceOnlyInTheOrderLeftRightUpDownBoard) {
    hero->MoveRight(true);  // out of order: the move happens, the step stays
    Finish();
    EXPECT_EQ(Modules::stepGuide, 0);
    hero->MoveLeft(true);
    Finish();
    EXPECT_EQ(Modules::stepGuide, 1);
    EXPECT_EQ(text->text, Guide("playSwipeRight"));
    // One arrow serves all the swipes through its z angle: 180 for right, 270 for up and 90 for
    // down.
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 180.0f, kTolerance);

    hero->UseSkis();  // the board is refused before its step
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 3);

    hero->MoveRight(true);
    Finish();
    EXPECT_EQ(Modules::stepGuide, 2);
    EXPECT_EQ(text->text, Guide("playSwipeUp"));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 270.0f, kTolerance);

    // The step is read straight after the command, without Finish. The roll below needs no landing
    // first either, since a roll may cut a rise.
    hero->MoveUp(true);
    EXPECT_EQ(Modules::stepGuide, 3);
    EXPECT_EQ(text->text, Guide("playSwipeDown"));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 90.0f, kTolerance);

    hero->MoveDown(true);
    EXPECT_EQ(Modules::stepGuide, 4);
    EXPECT_EQ(text->text, Guide("playUseHoverboard"));
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(HeroGuideTest, WithoutHeadStartsTheBoardEndsTheTutorialAndHidesThePanelASecondLater) {
    Modules::stepGuide = 4;
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 5);
    // stepGuide reaches 5 in both endings, so gameGuide is what tells them apart: NO when
    // totalHeadStart is 0, still YES when a head start is left to explain.
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(text->text, Guide("playBeginMove"));
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), "NO");
    // 0.9 s lies just before the second is over and 0.9 + 0.2 = 1.1 s just after it, which
    // brackets the moment the panel goes.
    Driver().StepFor(0.9);
    EXPECT_TRUE(Modules::panelGameGuide->activeSelf());
    Driver().StepFor(0.2);
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
}

TEST_F(HeroGuideTest, WithHeadStartsTheBoardLeadsToTheHeadStartStep) {
    Modules::stepGuide = 4;
    Modules::totalHeadStart = 1;
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(text->text, Guide("playUseHoverbike"));
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(Modules::useSkis);
}

class HeroSkisTest : public HeroTest {};

TEST_F(HeroSkisTest, TheBoardIsRefusedWithoutBoardsWithAnotherItemOrOnTheBonusRoad) {
    struct Case {
        const char* name;
        bool* flag;
        int totalSkis;
    };
    // Each row has a single reason for the refusal: the first lacks boards and raises no flag, the
    // others have 2 boards and raise exactly one.
    for (const Case c : {Case{"no board left", nullptr, 0}, Case{"board in use", &Modules::useSkis, 2},
                         Case{"trampoline", &Modules::useJumper, 2}, Case{"jetpack", &Modules::useRocket, 2},
                         Case{"hoverbike", &Modules::useCable, 2}, Case{"pit car", &Modules::usePitCar, 2},
                         Case{"bonus road", &Modules::useBonus, 2}}) {
        SCOPED_TRACE(c.name);
        Modules::totalSkis = c.totalSkis;
        if (c.flag) *c.flag = true;
        hero->UseSkis();
        // useSkis cannot show the refusal in the row where it is already true, so the unchanged
        // stock and clips are checked instead.
        EXPECT_EQ(Modules::totalSkis, c.totalSkis);
        EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
        EXPECT_NE(hero->mesAniRunNow, TypeAniRun::callSkis);
        if (c.flag) *c.flag = false;
    }
}

TEST_F(HeroSkisTest, TheBoardCallsItsClipThenRunsOnTheBoard) {
    Modules::totalSkis = 2;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 1);
    // typeAniRun is the run clip to return to and mesAniRunNow the one playing now. The first
    // changes at once, the second only after the call clip has ended.
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::callSkis);
    // The call clip is 1.2 s at numSpeedAni 3: 0.4 s, 20 frames.
    Driver().StepFrames(22);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runSkis);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

}  // namespace
}  // namespace qv
