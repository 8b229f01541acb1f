#include "content/CharacterCatalogue.h"
#include "content/ClipTable.h"
#include "content/SegmentLibrary.h"
#include "content/SegmentTemplateBuilder.h"
#include "run/BarrierController.h"
#include "run/BarrierInformation.h"
#include "run/CameraController.h"
#include "run/ChangeHeightFog.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "screens/MessageSaveMe.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace qv {
namespace {

using M = Modules;
constexpr float kTolerance = 1e-3f;

// Moves a segment toward the hero as the track stream does, halted with the track's speed factor.
class Scroller final : public engine::ComponentOf<Scroller> {
public:
    float speed = 10.0f;  // units per second at speed factor 1

protected:
    void FixedUpdate() override {
        glm::vec3 p = transform().position();
        p.z -= speed * M::speedAddMoreUse * time().fixedDeltaTime;
        transform().SetPosition(p);
    }
};

// The main-page root as the scene has it, with the chaser; the page makes the running hero from the
// real catalogue template (its clips and tuning authored). Small stand-ins for the HUD objects.
class HeroContactsTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::World& w = World();
        w.paths().assetsDir = QV_SOURCE_DIR "/assets";
        w.CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
        CharacterCatalogue::Build(w);
        Driver().StepFrame();  // the catalogue publishes its lists

        page = &test::MainGameScene::BuildMainRoot(w, w.paths().assetsDir);
        camera = page->cameraController.Get();

        engine::GameObject& chaserObject = w.CreateObject("Chaser");
        chaser = &chaserObject.AddComponent<EnemyController>();
        chaser->playAudio = false;
        chaserObject.transform().SetPosition({0.0f, 0.0f, chaser->pointZFar});
        page->createEnemyLeft = chaserObject;

        saveMe = &w.CreateObject("MesSaveMe");
        saveMe->AddComponent<MessageSaveMe>();
        auto openClip = std::make_shared<engine::AnimationClip>("Open", 0.3f, engine::WrapMode::Once);
        auto controller = std::make_shared<engine::AnimatorController>("SaveMe");
        controller->AddState("Closed", openClip);
        controller->AddState("Open", openClip);
        controller->AddTransition("Any", "Open", {.trigger = "TriOpen"});
        saveMe->AddComponent<engine::Animator>(std::move(controller));
        saveMe->SetActive(false);
        M::mesSaveMeBox = *saveMe;
        crack = &w.CreateObject("PanelCrackGlass");
        crack->SetActive(false);
        M::panelCrackGlass = *crack;
        challenge = &w.CreateObject("PanelChallenge");
        M::panelChallenge = *challenge;
        cards = &w.CreateObject("ContainMesItems");
        M::containMesItems = *cards;

        Driver().SetFrameSeconds(0.02);  // one physics step per frame
        Driver().StepFrame();            // Starts: the page resets the game and makes the hero
        ASSERT_TRUE(M::mainCharacter);
        heroObject = M::mainCharacter.Get();
        hero = heroObject->GetComponent<HeroController>();
        ASSERT_NE(hero, nullptr);
        M::gameGuide = "NO";
        M::distanceEnemy = 2;
        M::statusGame = StatusGame::play;
        PlaceInLane(0);
        Driver().StepFrame();  // the hero's Start
    }

    engine::World& World() { return sandbox.World(); }
    test::FrameDriver& Driver() { return sandbox.Driver(); }
    glm::vec3 HeroAt() const { return heroObject->transform().position(); }

    // The hero standing in `lane` at height y, settled there.
    void PlaceInLane(const int lane, const float y = 0.0f) {
        const glm::vec3 at{hero->moveLeftRight * static_cast<float>(lane), y, 0.0f};
        hero->PlaceHero(at);
        hero->numberLaneOld = hero->numberLaneNew = lane;
        hero->oldPointBefore = at;
    }
    // A side command toward `toLane` (one lane over).
    void StartLaneChange(const int toLane) {
        if (toLane < hero->numberLaneOld) {
            hero->MoveLeft(false);
        } else {
            hero->MoveRight(false);
        }
    }
    void HoldInAir() {
        hero->myRigidbody->isKinematic = true;
        hero->myRigidbody->useGravity = false;
    }

    // A static ground box under the whole track, top at y 0.
    engine::GameObject& Ground(const float topY = 0.0f, const float length = 400.0f) {
        return Box("Ground", {0.0f, topY - 0.5f, 0.0f}, {15.0f, 1.0f, length}, "RNQ-Terrain");
    }
    engine::GameObject& Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                            const std::string& layer) {
        engine::GameObject& box = World().CreateObject(name);
        box.transform().SetPosition(centre);
        box.transform().SetLocalScale(size);
        box.SetLayer(layer);
        box.AddComponent<engine::BoxCollider>();
        return box;
    }
    // An obstacle: a root with its controller and one collider box carrying the obstacle data.
    BarrierInformation& Obstacle(const glm::vec3& centre, const glm::vec3& size, const TypeFalling falling,
                                 const TypeBarrier type = TypeBarrier::normal) {
        engine::GameObject& root = World().CreateObject("Obstacle");
        root.AddComponent<BarrierController>();
        engine::GameObject& box = Box("Collider", centre, size, "RNQ-Barrier");
        box.transform().SetParent(&root.transform(), true);
        auto& info = box.AddComponent<BarrierInformation>();
        info.typeFalling = falling;
        info.typeBarrier = type;
        info.parentBarrier = root;
        return info;
    }
    // An authored main-road segment whose near end lies `nearEnd` units ahead of the hero.
    engine::GameObject& Segment(const std::string& code, const float nearEnd) {
        if (library.FindTemplate("A01") == nullptr) library = SegmentLibrary::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets");
        const SegmentTemplateData* data = library.FindTemplate(code);
        EXPECT_NE(data, nullptr) << code;
        engine::GameObject& root = SegmentTemplateBuilder(library).Build(World(), *data, nullptr);
        root.transform().SetPosition({0.0f, 0.0f, nearEnd + data->length / 2.0f});
        return root;
    }

    // A power-up timer card that will not run out during a test (its card goes when the run is over).
    engine::Ref<PanelShowUseItem> TimerCard(const TypeItems kind) {
        auto& card = World().CreateObject("Card", &cards->transform()).AddComponent<PanelShowUseItem>();
        card.codeItemNow = kind;
        card.timeUseItem = {1000.0f, 1000.0f};
        return card;
    }
    static bool RemoveAsked(const engine::Ref<PanelShowUseItem>& card) { return card && card->removeAsked; }

    bool SaveMeShown() const { return saveMe->activeSelf(); }
    int SaveMeCalls() const { return saveMe->GetComponent<MessageSaveMe>()->offersShown; }

    SegmentLibrary library;
    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    PageMainGame* page = nullptr;
    CameraController* camera = nullptr;
    EnemyController* chaser = nullptr;
    engine::GameObject* saveMe = nullptr;
    engine::GameObject* crack = nullptr;
    engine::GameObject* challenge = nullptr;
    engine::GameObject* cards = nullptr;
};

// ------------------------------------------------------------------ the side walls and side hits

TEST_F(HeroContactsTest, TheEdgeWallStumblesOnceAndKnocksTheHeroBackIntoItsLane) {
    Segment("A13", -10.0f);  // its walls at x +-8 (inner faces at +-7.5), nothing else near z 0
    PlaceInLane(1);
    Driver().StepFrames(5);
    StartLaneChange(2);  // outward, toward x 10

    // The hero's box (half width 0.6) meets the wall face at x 6.9, 1.9 units out: 4 frames at
    // the lane speed of 2 x 12.5 = 25 units per second.
    bool knockedBack = false;
    for (int i = 0; i < 40 && !knockedBack; ++i) {
        Driver().StepFrame();
        knockedBack = !hero->doneBackHero;
    }
    ASSERT_TRUE(knockedBack);
    EXPECT_EQ(hero->lastTypeCollider, TypeCollider::right);  // a wall: moves to the right are refused
    EXPECT_EQ(M::distanceEnemy, 1);                          // the chaser one level nearer
    EXPECT_FLOAT_EQ(M::speedAddMoreUse, 0.0f);               // the track halts
    EXPECT_TRUE(hero->IsInvoking(&HeroController::UpdateFarEnemy));
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_EQ(hero->numberLaneNew, 1);

    // Back at 2 x 12.5 = 25 units per second: 1.9 units in under 5 frames.
    Driver().StepFrames(20);
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_NEAR(HeroAt().x, 5.0f, kTolerance);
    EXPECT_FLOAT_EQ(M::speedAddMoreUse, 1.0f);
    EXPECT_EQ(M::statusGame, StatusGame::play);

    StartLaneChange(2);  // refused: the hero stands next to that wall
    EXPECT_FALSE(hero->mesStartMove);
    // Pressed against the same wall again all the same: no second stumble.
    hero->PlaceHero({6.95f, HeroAt().y, 0.0f});
    Driver().StepFrames(20);
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_NEAR(HeroAt().x, 5.0f, kTolerance);  // knocked back again
}

class SideHitTest : public HeroContactsTest {
protected:
    void SetUp() override {
        HeroContactsTest::SetUp();
        Ground();
        // A long obstacle in the left lane (right face at x -3), standing still.
        side = &Obstacle({-5.0f, 2.25f, 0.0f}, {4.0f, 4.5f, 40.0f}, TypeFalling::back);
        PlaceInLane(0);
        Driver().StepFrames(5);
    }
    // A move left until the knock-back that the side hit starts has ended.
    void HitFromTheSide() {
        StartLaneChange(-1);
        Driver().StepFrames(40);
    }
    BarrierInformation* side = nullptr;
};

TEST_F(SideHitTest, AFirstSideHitBringsTheFarChaserNearAndASecondIsACatch) {
    HitFromTheSide();
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_NEAR(HeroAt().x, 0.0f, kTolerance);
    EXPECT_EQ(hero->lastTypeCollider, TypeCollider::top);  // not a wall: the side stays open

    HitFromTheSide();
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    EXPECT_EQ(hero->dieType, TypeFalling::policeCatch);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
    EXPECT_EQ(M::distanceEnemy, 0);
    EXPECT_NEAR(chaser->transform().position().z, chaser->pointZNear, kTolerance);  // put at the near point
}

TEST_F(SideHitTest, AHoverboardTakesTheCatch) {
    M::distanceEnemy = 1;
    M::useSkis = true;
    const auto board = TimerCard(TypeItems::hoverboard);
    const auto magnet = TimerCard(TypeItems::magnet);
    Driver().StepFrame();

    StartLaneChange(-1);
    for (int i = 0; i < 40 && hero->doneBackHero; ++i) Driver().StepFrame();
    ASSERT_FALSE(hero->doneBackHero);  // the side hit, this frame
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    ASSERT_TRUE(RemoveAsked(board));
    EXPECT_TRUE(board->removeRunsCallback);  // the board goes with its card
    ASSERT_TRUE(magnet);
    EXPECT_FALSE(magnet->removeAsked);
}

TEST_F(SideHitTest, ASecondSideHitDuringTheKnockBackCrashesBackwards) {
    StartLaneChange(-1);
    for (int i = 0; i < 40 && hero->doneBackHero; ++i) Driver().StepFrame();
    ASSERT_FALSE(hero->doneBackHero);
    Driver().StepFrame();  // moving away: the touch ends
    // The obstacle comes after the hero while it is knocked back.
    engine::Transform& box = side->transform();
    box.SetPosition(box.position() + glm::vec3(1.0f, 0.0f, 0.0f));
    Driver().StepFrame();

    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieBackScene);
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.001f);
    // The crack pane after 0.5 s and the revive box after 0.7 s, counted from the crash.
    Driver().StepFor(0.46);
    EXPECT_FALSE(crack->activeSelf());
    Driver().StepFor(0.08);
    EXPECT_TRUE(crack->activeSelf());
    EXPECT_FALSE(SaveMeShown());
    Driver().StepFor(0.2);
    EXPECT_TRUE(SaveMeShown());
}

TEST_F(SideHitTest, DuringTheTutorialASideHitOnlyKnocksBack) {
    M::gameGuide = "YES";
    HitFromTheSide();
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(M::speedAddMoreUse, 1.0f);
    EXPECT_FALSE(hero->IsInvoking(&HeroController::UpdateFarEnemy));
    EXPECT_NEAR(HeroAt().x, 0.0f, kTolerance);  // but back in its lane
}

// ------------------------------------------------------------------ head-on: barriers, bars, trains

struct BarrierCase {
    const char* name;
    const char* segment;
    int lane;
    float at;  // how far into its segment the obstacle stands
    bool rolling;
    float height;  // held in the air at this height when above 0
    bool crashes;
};

class BarrierCaseTest : public HeroContactsTest, public ::testing::WithParamInterface<BarrierCase> {};

TEST_P(BarrierCaseTest, RunsIntoTheAuthoredObstacle) {
    const BarrierCase c = GetParam();
    Ground();
    if (c.height > 0.0f) HoldInAir();
    PlaceInLane(c.lane, c.height);
    Driver().StepFrames(3);
    // The obstacle 2 units ahead of the hero's front (z 0.5): met after 0.2 s at 10 units per
    // second and passed 0.2 s later, within the 0.8 s of a roll (a 2.4 s clip at speed 3).
    Segment(c.segment, 2.5f - c.at).AddComponent<Scroller>();
    if (c.rolling) hero->MoveDown(false);
    Driver().StepFor(c.crashes ? 1.5 : 0.6);
    EXPECT_EQ(M::statusGame, c.crashes ? StatusGame::over : StatusGame::play);
    if (!c.crashes) return;
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);  // head-on: the barriers' kind is front
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
    EXPECT_TRUE(SaveMeShown());
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, BarrierCaseTest,
    ::testing::Values(BarrierCase{"RollingIntoALowBarrier", "A01", 1, 20.0f, true, 0.0f, true},
                      BarrierCase{"RollingUnderAHighBar", "A02", 0, 24.0f, true, 0.0f, false},
                      BarrierCase{"RunningIntoAHighBar", "A02", 0, 24.0f, false, 0.0f, true},
                      BarrierCase{"JumpingIntoAHighBar", "A02", -1, 24.0f, false, 3.0f, true},
                      BarrierCase{"RunningInTheOpenLane", "A02", 1, 24.0f, false, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroContactsTest, ASideHitFromTheLaneTheHeroLeftIsHeadOn) {
    Ground();
    PlaceInLane(0);
    Driver().StepFrames(3);
    // Half way to the right lane (the box spans x 1.9 .. 3.1) when a train of the centre lane
    // (x -2 .. 2) comes up: it touches the hero's left side, but it stands in the lane it left.
    hero->PlaceHero({2.5f, 0.0f, 0.0f});
    hero->mesStartMove = true;
    hero->numberLaneNew = 1;
    hero->stopMoveLeftRight = true;  // held there
    Obstacle({0.0f, 2.25f, 10.0f}, {4.0f, 4.5f, 10.0f}, TypeFalling::front).parentBarrier->AddComponent<Scroller>();
    Driver().StepFor(1.0);  // the face reaches z 0.5 after 0.45 s
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
}

TEST_F(HeroContactsTest, TheTrainRampCarriesTheHeroOntoTheRoofAndTheTrainFaceCrashes) {
    Ground();
    PlaceInLane(0);
    Driver().StepFrames(3);
    engine::GameObject& segment = Segment("A03", 5.0f);  // ramp 5..20 then a train in the centre lane
    segment.AddComponent<Scroller>();
    float highest = 0.0f;
    for (int i = 0; i < 250; ++i) {  // 5 s: the ramp and most of the train pass
        Driver().StepFrame();
        highest = std::max(highest, HeroAt().y);
        if (M::statusGame != StatusGame::play) break;
    }
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_GT(highest, 4.4f);  // on the roof: the train is 4.5 high

    // The left lane's train has no ramp: its face crashes.
    PlaceInLane(-1);
    segment.transform().SetPosition({0.0f, 0.0f, 5.0f + 30.0f});
    Driver().StepFor(2.0);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
}

// ------------------------------------------------------------------ wall ride, lights, pit

TEST_F(HeroContactsTest, OnABoardTheWallRideWallIsRidden) {
    Ground();
    M::useSkis = true;
    Segment("A07", -20.0f);  // the ride walls stand 10..40 into it, at x -+7
    PlaceInLane(-1);
    Driver().StepFrames(3);
    StartLaneChange(-2);
    for (int i = 0; i < 30 && hero->handleJumpSkisWall == 0; ++i) Driver().StepFrame();
    EXPECT_EQ(hero->handleJumpSkisWall, 1);
    EXPECT_TRUE(hero->mesStartJump);  // the ride is a jump along the wall
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallLeftSkis);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_EQ(M::distanceEnemy, 2);  // no stumble
    EXPECT_TRUE(hero->doneBackHero);
}

TEST_F(HeroContactsTest, WithoutABoardTheRideWallIsASideWall) {
    Ground();
    Segment("A07", -20.0f);
    PlaceInLane(-1);
    Driver().StepFrames(3);
    StartLaneChange(-2);
    Driver().StepFrames(30);  // a stumble and the knock-back
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_EQ(hero->lastTypeCollider, TypeCollider::left);  // moves toward it are refused now
    EXPECT_NEAR(HeroAt().x, -5.0f, kTolerance);

    hero->PlaceHero({-5.85f, HeroAt().y, 0.0f});  // pressed against it again: no second stumble
    Driver().StepFrames(30);
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_EQ(M::statusGame, StatusGame::play);
}

TEST_F(HeroContactsTest, TheTrafficLightStumblesAndIsRecordedEvenWhileFlying) {
    Ground();
    M::useRocket = true;
    PlaceInLane(0);
    Driver().StepFrames(3);
    Segment("A08", 5.0f).AddComponent<Scroller>();
    Driver().StepFor(4.0);
    EXPECT_TRUE(M::beCollisionTrafficLight);
    EXPECT_EQ(M::distanceEnemy, 2);  // a flying hero does not stumble
    EXPECT_EQ(M::statusGame, StatusGame::play);
}

TEST_F(HeroContactsTest, APitCrashesEvenOnABoardAndDoesNotShake) {
    M::useSkis = true;
    Obstacle({0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 8.0f}, TypeFalling::pitFall);
    Driver().StepFrames(3);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::pitFall);
    EXPECT_FALSE(camera->cameraShake);
}

// ------------------------------------------------------------------ landing and the board break

struct LandingCase {
    const char* name;
    const char* segment;  // empty: plain ground
    int lane;
    float groundY;  // the top the hero settles on
};

class LandingTest : public HeroContactsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, AFallEndsOnTheFirstContactFromAbove) {
    const LandingCase c = GetParam();
    Ground();
    // Up to the starting height before the train is there: a move by transform is swept.
    HoldInAir();
    PlaceInLane(c.lane, c.groundY + 3.0f);
    Driver().StepFrame();
    if (*c.segment) Segment(c.segment, -15.0f);  // the train of the left lane spans z -5 .. 25
    hero->SetRigibodyNormal();
    hero->checkFalling = true;
    hero->doneJumpHero = false;
    hero->statusHero = StatusHero::fall;
    // 3 units under gravity: sqrt(2 x 3 / 9.81) = 0.78 s.
    Driver().StepFor(1.5);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_NEAR(hero->oldPointBefore.x, hero->moveLeftRight * static_cast<float>(c.lane), kTolerance);
    EXPECT_NEAR(hero->oldPointBefore.y, c.groundY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, LandingTest,
                         ::testing::Values(LandingCase{"OnTheGround", "", 0, 0.0f},
                                           LandingCase{"OnATrainRoof", "A03", -1, 4.6f}),  // roof 4.5 .. 4.6
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroContactsTest, RunningOffTheEndOfTheGroundStartsAFall) {
    // Ground 10 long under the hero (z -5 .. 5), carried away toward -z: its far end passes the
    // hero's back (z -0.5) after 5.5 / 10 = 0.55 s. A floor far below, out of the 5.5 reach of
    // the ground test (with nothing below at all the world-limit test ends the run instead).
    Ground(-30.0f);
    engine::GameObject& ground = Ground(0.0f, 10.0f);
    ground.AddComponent<Scroller>();
    Driver().StepFrames(3);
    EXPECT_FALSE(hero->checkFalling);
    Driver().StepFor(0.7);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_EQ(M::statusGame, StatusGame::play);
}

TEST_F(HeroContactsTest, TheBalloonLandsWithTheHeroAndGoesThreeSecondsLater) {
    Ground();
    engine::GameObject& balloon = World().CreateObject("HotAirBalloon");
    hero->myHotAirBalloon = balloon;
    auto& fog = page->gameObject().AddComponent<ChangeHeightFog>();
    PlaceInLane(0, 3.0f);
    M::statusGame = StatusGame::flyScene;
    hero->checkFalling = true;
    hero->mesAniRunNow = TypeAniRun::balloonDriver;
    Driver().StepFor(1.0);
    EXPECT_FALSE(hero->checkFalling);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDown);
    EXPECT_FALSE(fog.enabled());
    ASSERT_NE(balloon.transform().parent(), nullptr);
    EXPECT_EQ(balloon.transform().parent()->gameObject().name(), "Ground");  // stays where it landed
    engine::Ref<engine::GameObject> kept = balloon;
    Driver().StepFor(3.0);
    EXPECT_FALSE(kept);
}

TEST_F(HeroContactsTest, OnABoardAHeadOnHitBreaksTheBoardAndTheRunGoesOn) {
    Ground();
    M::useSkis = true;
    M::distanceEnemy = 1;
    engine::GameObject& particlesObject = World().CreateObject("ParSkisCollider");
    auto& particles = particlesObject.AddComponent<engine::ParticleSystem>();
    M::parSkisCollider = particles;
    const auto board = TimerCard(TypeItems::hoverboard);
    PlaceInLane(1);
    Driver().StepFrames(3);
    Segment("A01", 5.0f).AddComponent<Scroller>();  // a low barrier in the right lane
    for (int i = 0; i < 300 && !RemoveAsked(board); ++i) Driver().StepFrame();
    EXPECT_TRUE(RemoveAsked(board));
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_TRUE(particles.isPlaying());
}

TEST_F(HeroContactsTest, TheTrafficLightOnlyStumbles) {
    Ground();
    PlaceInLane(0);
    Driver().StepFrames(3);
    Segment("A08", 5.0f).AddComponent<Scroller>();
    Driver().StepFor(4.0);  // the lights stand 30 units in: met after 3 s, then the track halts
    EXPECT_EQ(M::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(M::speedAddMoreUse, 0.0f);
    EXPECT_TRUE(hero->doneBackHero);  // no knock-back
    EXPECT_EQ(M::statusGame, StatusGame::play);
}

// ------------------------------------------------------------------ world limits

TEST_F(HeroContactsTest, FallingOutOfTheWorldEndsTheRunWithoutARevive) {
    // No ground: from y 0, -50 is reached after sqrt(2 x 50 / 9.81) = 3.2 s.
    Driver().StepFor(3.0);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    Driver().StepFor(0.5);
    EXPECT_EQ(M::statusGame, StatusGame::over);
    Driver().StepFor(3.0);
    EXPECT_FALSE(SaveMeShown());
    EXPECT_EQ(SaveMeCalls(), 0);
}

TEST_F(HeroContactsTest, TheWorldLimitsByPlace) {
    struct Case {
        glm::vec3 at;
        bool bonusRoad;
        bool over;
    };
    const Case cases[] = {
        {{10.5f, 0.0f, 0.0f}, false, true},  {{-10.5f, 0.0f, 0.0f}, false, true},
        {{10.0f, 0.0f, 0.0f}, false, false}, {{0.0f, -50.5f, 0.0f}, false, true},
        {{0.0f, -49.5f, 0.0f}, false, false}, {{0.0f, -6.0f, 0.0f}, true, false},  // drops out of the bonus road
        {{0.0f, -60.0f, 0.0f}, true, false},
    };
    for (const Case& c : cases) {
        M::statusGame = StatusGame::play;
        M::startViewOnline = true;
        M::useBonus = c.bonusRoad;
        hero->PlaceHero(c.at);
        hero->WorldLimitTest();
        EXPECT_EQ(M::statusGame == StatusGame::over, c.over) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(M::startViewOnline, !c.over);
    }
}

// ------------------------------------------------------------------ crash kinds and timed calls

struct CrashCase {
    const char* name;
    TypeFalling kind;
    bool pitCar;
    bool magnet;
    StatusHero state;
    TypeAniRun clip;
    float delay;
    bool catches;
    bool shakes;
    bool freezesCamera;
};

class CrashKindTest : public HeroContactsTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashKindTest, SetsTheStateAndOpensTheReviveBoxAfterItsDelay) {
    const CrashCase c = GetParam();
    Ground();
    Driver().StepFrames(3);
    M::usePitCar = c.pitCar;
    M::useMagnet = c.magnet;
    hero->ColliderWithBarrier(c.kind);

    EXPECT_EQ(M::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, c.state);
    EXPECT_EQ(hero->mesAniRunNow, c.clip);
    EXPECT_EQ(M::distanceEnemy, c.catches ? 0 : 2);
    EXPECT_EQ(camera->cameraShake, c.shakes);
    EXPECT_EQ(camera->timeFollow == 0.001f, c.freezesCamera);
    EXPECT_FALSE(challenge->activeSelf());
    EXPECT_TRUE(hero->mesStartBack);  // knocked back to its lane while it falls

    Driver().StepFor(c.delay - 0.04);
    EXPECT_FALSE(SaveMeShown());
    Driver().StepFor(0.06);
    EXPECT_TRUE(SaveMeShown());
    EXPECT_EQ(SaveMeCalls(), 1);
    EXPECT_EQ(saveMe->GetComponent<engine::Animator>()->currentStateName(), "Open");  // "TriOpen" was set
    EXPECT_EQ(hero->dieType, TypeFalling::back);  // gravity back for the revive
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CrashKindTest,
    ::testing::Values(
        CrashCase{"Front", TypeFalling::front, false, false, StatusHero::fallA, TypeAniRun::dieFront, 1.0f, false, true, false},
        CrashCase{"BackInThePitCar", TypeFalling::back, true, false, StatusHero::fallPitCrash, TypeAniRun::diePitCar1, 0.7f, false, true, true},
        CrashCase{"BackInThePitCarWithMagnet", TypeFalling::back, true, true, StatusHero::fallPitCrash, TypeAniRun::diePitCarMagnet1, 0.7f, false, true, true},
        CrashCase{"Back", TypeFalling::back, false, false, StatusHero::fallC, TypeAniRun::dieCatch, 1.5f, true, true, false},
        CrashCase{"BackScene", TypeFalling::backScene, false, false, StatusHero::fallB, TypeAniRun::dieBackScene, 0.7f, false, true, true},
        CrashCase{"PoliceCatchInThePitCar", TypeFalling::policeCatch, true, false, StatusHero::fallCPit, TypeAniRun::dieCarCatch, 1.5f, true, true, false},
        CrashCase{"PoliceCatch", TypeFalling::policeCatch, false, false, StatusHero::fallC, TypeAniRun::dieCatch, 1.5f, true, true, false},
        CrashCase{"PitFallWithMagnet", TypeFalling::pitFall, false, true, StatusHero::pitFall, TypeAniRun::diePitCarMagnet2, 1.0f, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroContactsTest, ACrashCancelsThePendingTimedCalls) {
    Ground();
    Driver().StepFrames(3);
    hero->Invoke(&HeroController::UpdateFarEnemy, 5.0f);  // from an earlier stumble
    hero->ColliderWithBarrier(TypeFalling::front);        // its box due 1 s later
    EXPECT_FALSE(hero->IsInvoking(&HeroController::UpdateFarEnemy));

    Driver().StepFor(0.5);
    M::statusGame = StatusGame::play;  // revived
    hero->ColliderWithBarrier(TypeFalling::backScene);  // its box due 0.7 s later, at 1.2 s
    Driver().StepFor(0.6);
    EXPECT_FALSE(SaveMeShown());  // the first box was cancelled
    Driver().StepFor(0.2);
    EXPECT_TRUE(SaveMeShown());
    EXPECT_EQ(SaveMeCalls(), 1);
}

TEST_F(HeroContactsTest, AReviveBoxIsNotShownOnceTheRunGoesOn) {
    hero->ColliderWithBarrier(TypeFalling::front);
    M::statusGame = StatusGame::play;  // revived before the box was due
    Driver().StepFor(1.5);
    EXPECT_FALSE(SaveMeShown());
    EXPECT_EQ(hero->dieType, TypeFalling::back);
}

TEST_F(HeroContactsTest, OnTheBonusRoadOrInTheStopACrashDoesNothingOfItsOwn) {
    M::useBonus = true;
    hero->ColliderWithBarrier(TypeFalling::front);  // the hero drops out of the bonus road instead
    EXPECT_NE(M::statusGame, StatusGame::over);
    EXPECT_NE(hero->statusHero, StatusHero::fallA);
    EXPECT_NE(hero->mesAniRunNow, TypeAniRun::dieFront);
    Driver().StepFor(2.0);
    EXPECT_FALSE(SaveMeShown());

    M::useBonus = false;
    hero->Invoke(&HeroController::UpdateFarEnemy, 5.0f);
    hero->SetStopGame();
    EXPECT_EQ(M::statusGame, StatusGame::stop);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    EXPECT_FALSE(hero->IsInvoking(&HeroController::UpdateFarEnemy));
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(M::statusGame, StatusGame::stop);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    Driver().StepFor(2.0);
    EXPECT_FALSE(SaveMeShown());
}

// ------------------------------------------------------------------ ground probe

TEST_F(HeroContactsTest, TheGroundProbeSkipsDestroyableObstacles) {
    HoldInAir();
    PlaceInLane(0, 20.0f);  // the probe starts at y 21.5
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0.0f);  // a gap

    Ground(2.0f);
    EXPECT_NEAR(hero->GetGroundNear(), 2.0f, kTolerance);

    // A destroyable obstacle on that ground is looked through; a permanent one is ground.
    BarrierInformation& low = Obstacle({0.0f, 3.0f, 0.0f}, {4.0f, 2.0f, 2.0f}, TypeFalling::front);
    EXPECT_NEAR(hero->GetGroundNear(), 2.0f, kTolerance);
    low.neverDestroy = true;
    EXPECT_NEAR(hero->GetGroundNear(), 4.0f, kTolerance);
}

TEST_F(HeroContactsTest, TheGroundProbeGivesUpAfterSixCasts) {
    HoldInAir();
    PlaceInLane(0, 20.0f);
    Ground(-1.0f);
    // Five obstacles stacked with gaps: the sixth cast finds the ground below them.
    for (int i = 0; i < 5; ++i) Obstacle({0.0f, 1.0f + 2.0f * static_cast<float>(i), 0.0f}, {4.0f, 1.0f, 2.0f}, TypeFalling::front);
    EXPECT_NEAR(hero->GetGroundNear(), -1.0f, kTolerance);
    // A sixth uses up the casts.
    Obstacle({0.0f, 11.0f, 0.0f}, {4.0f, 1.0f, 2.0f}, TypeFalling::front);
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0.0f);
}

}  // namespace
}  // namespace qv
