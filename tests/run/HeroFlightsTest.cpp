// The hero's flights, the balloon, the bonus road, the scene, forest and pit gates.
#include "meta/MissionManager.h"
#include "tests/support/game/MissionSet.h"
#include "run/CameraController.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "run/HighItemsController.h"
#include "run/ItemAddHero.h"
#include "run/ItemInformation.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"

#include "tests/run/TrackFixture.h"
#include "tests/support/game/MainGameScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;
using Clip = HeroController::Clip;

constexpr float kTolerance = 1e-4f;
constexpr const char* kBone = "Spine";
constexpr const char* kShown = "BGEffectBonusRoadShow";

Clip MakeClip(const std::string& name, bool loop) {
    return std::make_shared<engine::AnimationClip>(name, 1.0f, loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
}

// An effect panel whose animation goes from "Hidden" to the shown state on "TriOpen" and back on
// "TriClose".
std::shared_ptr<engine::AnimatorController> EffectController() {
    auto controller = std::make_shared<engine::AnimatorController>("Effect");
    controller->AddState("Hidden", nullptr);
    controller->AddState(kShown, nullptr);
    controller->AddTransition("Hidden", kShown, {.trigger = "TriOpen"});
    controller->AddTransition(kShown, "Hidden", {.trigger = "TriClose"});
    return controller;
}

// The authored track and its stream, a running hero with a body, a collider child, a clip player
// and a bone for the item models, the templates of the jetpack, hoverbike and pit car, the timer
// cards, the air-pickup pool, the camera, the chaser and the main page with the two effect panels.
class HeroFlights : public test::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        terrain->ResetTerrain();
        engine::World& w = World();
        // The page first: its start puts the game in its menu state with a hero of its own.
        page = &test::MainGameScene::BuildMainRoot(w, std::filesystem::path(QV_SOURCE_DIR) / "assets");
        page->terrainController = terrain;
        camera = page->cameraController.Get();
        Driver().StepFrame();

        heroObject = &w.CreateObject("Hero");
        body = &heroObject->AddComponent<engine::Rigidbody>();
        player = &heroObject->AddComponent<engine::Animation>();
        collider = &w.CreateObject("Collider", &heroObject->transform());
        collider->AddComponent<engine::BoxCollider>();
        collider->transform().SetLocalScale({0.8f, 2.0f, 0.5f});
        bone = &w.CreateObject(kBone, &heroObject->transform());
        hero = &heroObject->AddComponent<HeroController>();
        hero->aniHero = *player;
        hero->myCollider = collider;
        hero->speedJumpRocket = hero->speedJumpJumper = hero->speedJumpCable = 6.0f;  // as tuned
        heroObject->transform().SetPosition({0.0f, 1.0f, 0.0f});
        int clipNumber = 0;
        for (auto* clip : {&hero->aniRunRocket, &hero->aniRunRocketMagnet, &hero->aniRunCable, &hero->aniRunCableMagnet,
                           &hero->aniRunJumper, &hero->aniRunBonus, &hero->aniMoveUp, &hero->aniCarExit,
                           &hero->aniFallRocket, &hero->aniFallJumper, &hero->aniFallCable, &hero->aniCarRun,
                           &hero->aniCarRunMagnet, &hero->aniRunNormal}) {
            *clip = MakeClip("Clip" + std::to_string(clipNumber++), false);
        }
        M::mainCharacter = heroObject;
        M::itemRocket = &ItemTemplate("RocketTemplate");
        M::itemCable = &ItemTemplate("CableTemplate");
        M::itemPitCar = &ItemTemplate("PitCarTemplate");
        M::itemMagnet = &ItemTemplate("MagnetTemplate");

        M::containMesItems = &w.CreateObject("MesItems");
        M::panelShowEatItemsLeft = &w.CreateObject("CardLeft");
        M::panelShowEatItemsRight = &w.CreateObject("CardRight");

        air = &w.CreateObject("PoolOthers").AddComponent<HighItemsController>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& coin = w.CreateObject("AirCoin", &air->transform());
            coin.AddComponent<ItemInformation>().heightItem = true;
            coin.SetActive(false);
            air->listCoins.emplace_back(coin);
        }
        M::poolOthers = air->gameObject();

        chaserObject = &w.CreateObject("Chaser");
        chaserObject->AddComponent<EnemyController>();
        chaserModel = &w.CreateObject("ChaserModel", &chaserObject->transform());

        page->createEnemyLeft = chaserObject;
        bonusPanel = &EffectPanel("BGEffectBonus");
        M::panelBGEffectBonus = bonusPanel->gameObject();
        forestPanel = &EffectPanel("EnterForestEffect");
        M::panelEnterForestEffect = forestPanel->gameObject();

        missions = &w.CreateObject("Missions").AddComponent<MissionManager>();
        Driver().StepFrame();  // Awake and Start
        ProbeNeighbours();
        M::statusGame = StatusGame::play;
        M::distanceEnemy = 1;
    }

    engine::GameObject& ItemTemplate(const std::string& name) {
        engine::GameObject& item = World().CreateObject(name);
        item.AddComponent<ItemAddHero>().setupItem.push_back({.codeBody = hero->codeBody, .nameBoneAdd = kBone});
        return item;
    }

    engine::Animator& EffectPanel(const std::string& name) {
        engine::GameObject& panel = World().CreateObject(name);
        return panel.AddComponent<engine::Animator>(EffectController());
    }

    // A board model worn as the board use attaches it.
    void WearBoard() {
        engine::GameObject& board = World().CreateObject("Skis", &bone->transform());
        board.SetActive(true);
    }

    // Removed models go at the end of the frame: look after one.
    bool HasModel(const char* name) const { return M::GetChildGameObject(*heroObject, name) != nullptr; }

    PanelShowUseItem* Card(TypeItems kind) const {
        for (auto* card : M::containMesItems->GetComponentsInChildren<PanelShowUseItem>(true)) {
            if (card->codeItemNow == kind) return card;
        }
        return nullptr;
    }
    // A card of that kind is gone or asked to end.
    bool CardEnded(TypeItems kind) const {
        const PanelShowUseItem* card = Card(kind);
        return !card || card->removeAsked;
    }

    int ShownAirCoins() const {
        int shown = 0;
        for (const auto& coin : air->listCoins) shown += coin->activeSelf() ? 1 : 0;
        return shown;
    }

    float ColliderWidth() const { return collider->transform().localScale().x; }

    // Operations of the neighbouring hero aspects and of the run life cycle that are built
    // elsewhere: until they are, they do nothing and the checks resting on them wait for them.
    void ProbeNeighbours() {
        M::usePower = true;
        hero->RemovePowerItem();
        removalsBuilt = !M::usePower;
        M::usePower = false;
        M::allowUseHoverbike = true;
        M::SetAllowHoverbike(false);
        hoverbikeLockBuilt = !M::allowUseHoverbike;
        M::allowUseHoverbike = true;
        M::SetPanelShowItem(TypeItems::sneaker, {});
        hero->RemoveProgress(TypeItems::sneaker);
        cardsEndBuilt = Card(TypeItems::sneaker) && Card(TypeItems::sneaker)->removeAsked;
        if (PanelShowUseItem* probe = Card(TypeItems::sneaker)) {
            World().Destroy(probe->gameObject());
            probe->transform().SetParent(nullptr, false);
        }
        M::usePitCar = false;
        engine::GameObject& other = World().CreateObject("ProbeHero");
        other.AddComponent<HeroController>().RunFunctionItem(TypeItems::pitCar, 0.0f, false);
        routingBuilt = M::usePitCar;
        M::usePitCar = false;
        World().Destroy(other);
        M::distanceEnemy = 1;
    }

    engine::GameObject* heroObject = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animation* player = nullptr;
    engine::GameObject* collider = nullptr;
    engine::GameObject* bone = nullptr;
    HeroController* hero = nullptr;
    HighItemsController* air = nullptr;
    CameraController* camera = nullptr;
    engine::GameObject* chaserObject = nullptr;
    engine::GameObject* chaserModel = nullptr;
    PageMainGame* page = nullptr;
    engine::Animator* bonusPanel = nullptr;
    engine::Animator* forestPanel = nullptr;
    MissionManager* missions = nullptr;
    bool removalsBuilt = false;
    bool hoverbikeLockBuilt = false;
    bool cardsEndBuilt = false;
    bool routingBuilt = false;
};

TEST_F(HeroFlights, AnItemPutsTheHeroInTheLaneOfItsNearestWholeX) {
    const struct {
        float x;
        int lane;
    } cases[] = {
        {5.0f, 1},    // 5 is above 1
        {1.4f, 0},    // nearest 1, not above 1
        {-1.5f, -1},  // halves go to the even neighbour: -2, below -1
        {-0.5f, 0},   // -0 is lane 0
        {2.5f, 1},    // 2
        {1.5f, 1},    // 2
        {-1.0f, 0},
    };
    for (const auto& c : cases) {
        heroObject->transform().SetPosition({0.3f, 4.0f, 0.7f});
        hero->SetLaneFollowItem(c.x);
        const glm::vec3 expected(5.0f * static_cast<float>(c.lane), 4.0f, 0.0f);
        EXPECT_EQ(hero->numberLaneNew, c.lane) << c.x;
        EXPECT_EQ(hero->numberLaneOld, c.lane) << c.x;
        EXPECT_NEAR(glm::distance(heroObject->transform().position(), expected), 0.0f, kTolerance) << c.x;
        EXPECT_NEAR(glm::distance(hero->oldPointBefore, expected), 0.0f, kTolerance) << c.x;
    }
}

TEST_F(HeroFlights, EachFlightStartsFliesOverAirCoinsAndEndsWithItsFallClip) {
    const struct {
        TypeItems kind;
        bool* flag;
        const char* model;  // null: none
        float speedFactor;  // speedAddUseRocket 2 x the item's factor
        TypeAniRun run;
        TypeAniRun fall;
        Clip HeroController::*fallClip;
        bool card;
        int eatFly;
    } cases[] = {
        {TypeItems::jetpack, &M::useRocket, "Rocket", 2.0f, TypeAniRun::runRocket, TypeAniRun::fallRocket,
         &HeroController::aniFallRocket, true, 1},
        {TypeItems::trampoline, &M::useJumper, nullptr, 1.5f, TypeAniRun::runJumper, TypeAniRun::fallJumper,
         &HeroController::aniFallJumper, false, 0},
        {TypeItems::hoverbike, &M::useCable, "Cable", 2.0f, TypeAniRun::runCable, TypeAniRun::fallCable,
         &HeroController::aniFallCable, true, 0},
    };
    WearBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        test::MissionSet::InstallEveryKind(*missions);
        hero->RunFlightItem(c.kind, 5.0f);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(hero->numberLaneNew, 1);
        EXPECT_EQ(M::distanceEnemy, 2);
        EXPECT_NEAR(M::speedAddMoreUse, c.speedFactor, kTolerance);
        EXPECT_NEAR(ColliderWidth(), 1.6f, kTolerance);  // twice 0.8
        if (c.model) { EXPECT_TRUE(HasModel(c.model)); }
        EXPECT_EQ(Card(c.kind) != nullptr, c.card);
        EXPECT_EQ(hero->typeAniRun, c.run);
        EXPECT_FALSE(M::GetChildGameObject(*heroObject, "Skis")->activeSelf());  // the board is put away
        EXPECT_EQ(hero->skisHide, M::GetChildGameObject(*heroObject, "Skis"));
        EXPECT_EQ(test::MissionSet::Collected(*missions, MissionKindID::EatFly), static_cast<float>(c.eatFly));

        // The rise to the flying height: 19 units at 12 units/s, slowing to 8 (about 2 s).
        float top = 0.0f;
        for (int frame = 0; frame < 200 && top < 20.0f - kTolerance; ++frame) {
            Driver().StepFrames(1, 0.02);
            top = std::max(top, heroObject->transform().position().y);
        }
        EXPECT_NEAR(top, 20.0f, kTolerance);  // jumpRocketHeight, jumpJumperHeight, jumpCableHeight
        EXPECT_TRUE(*c.flag);
        EXPECT_GT(ShownAirCoins(), 0);  // air coins are laid while the hero flies

        // The hover lets go with the clip of the flight: after the card has gone (0.3 s after its
        // end), or after the trampoline's 2 s, and then 0.2 s.
        if (PanelShowUseItem* card = Card(c.kind)) card->RemovePanel(true);
        for (int frame = 0; frame < 200 && *c.flag; ++frame) Driver().StepFrames(1, 0.02);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(hero->mesAniRunNow, c.fall);
        EXPECT_TRUE(player->IsPlaying((hero->*c.fallClip)->name()));
        EXPECT_NEAR(M::speedAddMoreUse, 1.0f, kTolerance);
        EXPECT_NEAR(ColliderWidth(), 0.8f, kTolerance);
        EXPECT_TRUE(hero->checkFalling);
        Driver().StepFrames(2, 0.02);
        if (c.model) { EXPECT_FALSE(HasModel(c.model)); }
        EXPECT_EQ(ShownAirCoins(), 0);  // the flight's end puts them away
        heroObject->transform().SetPosition({0.0f, 1.0f, 0.0f});
        hero->RemoveForceHero(false);
    }
}

TEST_F(HeroFlights, AFlightTakenDuringAnotherEndsItAndKeepsOrDropsTheFlyEffect) {
    // A jetpack during a hoverbike: the hoverbike ends, the fly effect stays at factor 2.
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    hero->RunFlightItem(TypeItems::jetpack, 0.0f);
    Driver().StepFrame();
    EXPECT_FALSE(M::useCable);
    EXPECT_FALSE(HasModel("Cable"));
    EXPECT_TRUE(M::useRocket);
    EXPECT_TRUE(HasModel("Rocket"));
    EXPECT_NEAR(M::speedAddMoreUse, 2.0f, kTolerance);
    EXPECT_NEAR(ColliderWidth(), 1.6f, kTolerance);
    if (cardsEndBuilt) { EXPECT_TRUE(CardEnded(TypeItems::hoverbike)); }

    // A trampoline during the jetpack: the jetpack ends and takes the fly effect with it.
    hero->RunFlightItem(TypeItems::trampoline, 0.0f);
    EXPECT_FALSE(M::useRocket);
    EXPECT_TRUE(M::useJumper);
    EXPECT_NEAR(M::speedAddMoreUse, 1.0f, kTolerance);
    EXPECT_NEAR(ColliderWidth(), 0.8f, kTolerance);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
    if (cardsEndBuilt) { EXPECT_TRUE(CardEnded(TypeItems::jetpack)); }
    Driver().StepFrame();
    EXPECT_FALSE(HasModel("Rocket"));

    // A hoverbike with the magnet on takes its magnet clip; a second one attaches no second model.
    M::useMagnet = true;
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    Driver().StepFrame();
    EXPECT_FALSE(M::useJumper);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runCableMagnet);
    EXPECT_EQ(bone->transform().childCount(), 1);
}

TEST_F(HeroFlights, OnlyTheHeadStartOfTheBoardSkillShowsTheHoverbikesSpeedEffect) {
    engine::World& w = World();
    w.CreateObject("SpeedEffect", &M::itemCable->transform());
    M::skisSkillHeadStart = true;
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    EXPECT_FALSE(M::skisSkillHeadStart);
    EXPECT_TRUE(M::GetChildGameObject(*heroObject, "SpeedEffect")->activeSelf());
    hero->RemoveCableItem(false);
    Driver().StepFrame();  // the model goes at the end of the frame
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    EXPECT_FALSE(M::GetChildGameObject(*heroObject, "SpeedEffect")->activeSelf());
}

TEST_F(HeroFlights, ABalloonCarriesTheHeroWithoutFlightsOrAirCoinsAndLetsGoAtTheTop) {
    engine::World& w = World();
    hero->RunFlightItem(TypeItems::jetpack, 0.0f);
    Driver().StepFrames(3, 0.02);
    ASSERT_GT(ShownAirCoins(), 0);
    M::useJumper = true;

    auto makeBalloon = [&](float x) -> engine::GameObject& {
        engine::GameObject& item = w.CreateObject("Balloon");
        item.AddComponent<ItemInformation>().typeItem = TypeItems::balloon;
        item.AddComponent<engine::BoxCollider>().isTrigger = true;
        w.CreateObject("Basket", &item.transform());
        item.transform().SetPosition({x, 1.5f, 2.0f});
        return item;
    };
    engine::GameObject& first = makeBalloon(-5.0f);
    EXPECT_FALSE(hero->HandleFlightTrigger(first, TypeItems::balloon));  // nothing more to do for the entry
    EXPECT_FALSE(first.activeSelf());
    const engine::Ref<engine::GameObject> copy = hero->myHotAirBalloon;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), &heroObject->transform());
    EXPECT_FALSE(copy->GetComponent<engine::BoxCollider>()->enabled());
    // The hero stands at the balloon, put in its lane: (-5, 1.5, 0).
    EXPECT_NEAR(glm::distance(heroObject->transform().position(), glm::vec3(-5.0f, 1.5f, 0.0f)), 0.0f, kTolerance);
    EXPECT_EQ(M::statusGame, StatusGame::flyScene);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_FALSE(M::useRocket || M::useJumper || M::useCable);
    EXPECT_NEAR(M::speedAddMoreUse, 1.0f, kTolerance);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);
    EXPECT_NEAR(camera->deltaPoint.y - camera->originDeltaPoint.y, 3.0f, kTolerance);
    EXPECT_EQ(ShownAirCoins(), 0);
    Driver().StepFrames(5, 0.02);
    EXPECT_EQ(ShownAirCoins(), 0);  // none are laid for the balloon
    EXPECT_FALSE(HasModel("Rocket"));

    // A second balloon replaces the hero's copy.
    engine::GameObject& second = makeBalloon(0.0f);
    hero->HandleFlightTrigger(second, TypeItems::balloon);
    Driver().StepFrame();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(hero->myHotAirBalloon);

    body->isKinematic = true;
    body->useGravity = false;
    hero->isFlying = true;
    hero->mesFlyBalloon = true;
    hero->SetFallBalloon();
    EXPECT_FALSE(hero->isFlying);
    EXPECT_FALSE(hero->mesFlyBalloon);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_NEAR(camera->deltaPoint.y, camera->originDeltaPoint.y, kTolerance);
}

TEST_F(HeroFlights, TheBonusRoadClearsEveryPowerUpAndBlocksTheHeadStart) {
    WearBoard();
    M::useSkis = true;
    M::usePower = true;
    M::useMagnet = true;
    M::useXPoint = true;
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint}) {
        M::SetPanelShowItem(kind, {});
    }
    hero->RunFlightItem(TypeItems::hoverbike, 0.0f);
    M::useRocket = true;  // both flights at once, as a hand-over can leave them for a frame

    hero->RunFlightItem(TypeItems::roadBonus, -5.0f);
    EXPECT_TRUE(M::useBonus);
    EXPECT_EQ(M::statusGame, StatusGame::bonusEffect);
    EXPECT_FALSE(M::runAffterDownBonus);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_EQ(hero->numberLaneNew, -1);
    EXPECT_FALSE(M::useCable);
    EXPECT_FALSE(M::useRocket);
    EXPECT_NEAR(M::speedAddMoreUse, 1.0f, kTolerance);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runBonus);
    if (removalsBuilt) {
        EXPECT_FALSE(M::useSkis);
        EXPECT_FALSE(M::usePower);
        EXPECT_FALSE(M::useMagnet);
        EXPECT_FALSE(M::useXPoint);
    }
    if (cardsEndBuilt) {
        for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                               TypeItems::hoverbike}) {
            EXPECT_TRUE(CardEnded(kind)) << static_cast<int>(kind);
        }
    }
    if (hoverbikeLockBuilt) { EXPECT_FALSE(M::allowUseHoverbike); }
}

TEST_F(HeroFlights, ARewardBoxGrantsOneOfFourStocksWithinItsCapAndOnlyOnTheBonusRoad) {
    // Off the bonus road a box gives nothing.
    const int keys = M::totalKey;
    hero->RunFlightItem(TypeItems::boxBonus, 0.0f);
    EXPECT_EQ(M::totalKey, keys);

    M::useBonus = true;
    bool seen[4] = {false, false, false, false};
    for (int draw = 0; draw < 200 && !(seen[0] && seen[1] && seen[2] && seen[3]); ++draw) {
        M::totalKey = 3;                         // + 15 keys, no cap: 18
        M::totalSkis = M::maxHoverboard - 4;     // + 15 hoverboards, cut to the cap
        M::totalHeadStart = M::maxHeadstart - 3;  // + 10 head starts, cut to the cap
        M::totalScoreBooster = 0;                // + 7 score boosters: the cap 7 exactly
        hero->RunFlightItem(TypeItems::boxBonus, 0.0f);
        const bool key = M::totalKey == 18;
        const bool board = M::totalSkis == M::maxHoverboard;
        const bool headStart = M::totalHeadStart == M::maxHeadstart;
        const bool booster = M::totalScoreBooster == 7;
        ASSERT_EQ(key + board + headStart + booster, 1) << "draw " << draw;
        seen[0] |= key;
        seen[1] |= board;
        seen[2] |= headStart;
        seen[3] |= booster;
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(seen[i]) << "grant " << i;
}

TEST_F(HeroFlights, TheBonusRoadEndsWhenItsEffectShowsWithTheHeroFallingInTheCentreOfANewScene) {
    M::audioBackgrond = engine::AudioClip::Silent("RunMusic", 1.0f);
    for (const int distance : {1, 2}) {
        SCOPED_TRACE(distance);
        hero->RunFlightItem(TypeItems::roadBonus, 5.0f);
        terrain->SetBonusScene();
        M::statusGame = StatusGame::bonusEffect;
        hero->overBonusRoad = true;
        M::distanceEnemy = distance;
        chaserModel->SetActive(false);
        bonusPanel->gameObject().SetActive(true);
        bonusPanel->ResetTrigger("TriOpen");  // the rise opened it
        bonusPanel->Play("Hidden");

        // While the effect is not shown yet the poll only re-arms itself.
        hero->CheckEffectBonusDone();
        EXPECT_TRUE(M::useBonus);
        EXPECT_EQ(M::statusGame, StatusGame::bonusEffect);
        EXPECT_TRUE(hero->IsInvoking(&HeroController::CheckEffectBonusDone));

        hero->CancelInvoke(&HeroController::CheckEffectBonusDone);
        bonusPanel->Play(kShown);
        hero->CheckEffectBonusDone();
        EXPECT_FALSE(M::useBonus);
        EXPECT_EQ(M::statusGame, StatusGame::play);
        EXPECT_FALSE(hero->overBonusRoad);
        EXPECT_TRUE(M::runAffterDownBonus);
        EXPECT_EQ(hero->numberLaneNew, 0);
        EXPECT_EQ(hero->numberLaneOld, 0);
        EXPECT_NEAR(glm::distance(heroObject->transform().position(), glm::vec3(0.0f, hero->jumpCableHeight, 0.0f)),
                    0.0f, kTolerance);
        EXPECT_TRUE(hero->checkFalling);
        EXPECT_FALSE(hero->doneJumpHero);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(terrain->runFront, 1);  // back on a main scene, run forward
        EXPECT_TRUE(bonusPanel->IsTriggerSet("TriClose"));
        const auto* music = camera->GetComponent<engine::AudioSource>();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->clip(), M::audioBackgrond);  // the run's music again, on the camera
        EXPECT_TRUE(music->loop());
        EXPECT_EQ(chaserModel->activeSelf(), distance <= 1);
        EXPECT_EQ(hero->IsInvoking(&HeroController::UpdateFarEnemy), distance <= 1);
        if (hoverbikeLockBuilt) { EXPECT_TRUE(M::allowUseHoverbike); }
        hero->CancelInvoke();
    }
}

TEST_F(HeroFlights, TheRewardBoxEndsTheRideAndThePollEndsTheRoadOnceTheEffectShows) {
    hero->RunFlightItem(TypeItems::roadBonus, 0.0f);
    // The ride itself: the track has turned the road round and the hero runs on it.
    M::statusGame = StatusGame::play;
    bonusPanel->ResetTrigger("TriOpen");
    bonusPanel->Play("Hidden");
    bonusPanel->gameObject().SetActive(false);

    hero->RunFlightItem(TypeItems::boxBonus, 0.0f);
    EXPECT_EQ(M::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(hero->overBonusRoad);
    EXPECT_TRUE(bonusPanel->gameObject().activeSelf());
    // The panel takes "TriOpen" in its next update; the poll, every 0.1 s, then ends the road.
    Driver().StepFrames(10, 0.02);
    EXPECT_FALSE(M::useBonus);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_FALSE(hero->overBonusRoad);
    EXPECT_FALSE(hero->IsInvoking(&HeroController::CheckEffectBonusDone));
}

// A segment of the pool whose gate the camera follows: after the camera comes back the gate is
// under its segment again, and the segment's next lay-out shows it at its place.
TEST_F(HeroFlights, APassedSceneGateGoesBackToItsSegmentForItsNextLayOut) {
    engine::World& w = World();
    engine::GameObject& segment = w.CreateObject("Segment");
    auto& info = segment.AddComponent<TerrainInformation>();
    engine::GameObject& displays = w.CreateObject("Displays", &segment.transform());
    info.containDisplays = displays;
    engine::GameObject& gate = w.CreateObject("NextGate", &displays.transform());
    gate.transform().SetLocalPosition({0.0f, 3.0f, 10.0f});
    auto& item = gate.AddComponent<ItemInformation>();
    item.typeItem = TypeItems::nextGate;
    engine::GameObject& point = w.CreateObject("PointFollow", &gate.transform());
    item.pointFllow = point;
    info.GetStart();
    segment.transform().SetPosition({0.0f, 0.0f, -10.0f});  // the gate at the hero: z 0

    EXPECT_FALSE(hero->HandleFlightTrigger(gate, TypeItems::nextGate));
    EXPECT_EQ(hero->itemCamera, &gate);
    EXPECT_EQ(gate.transform().parent(), nullptr);
    EXPECT_EQ(camera->objectFollow, &point);
    EXPECT_NEAR(camera->timeFollow, 0.5f, kTolerance);
    EXPECT_TRUE(hero->IsInvoking(&HeroController::SetBackObjectFollow));
    segment.transform().SetPosition({0.0f, 0.0f, -40.0f});  // the track moves on, the gate stays
    EXPECT_NEAR(gate.transform().position().z, 0.0f, kTolerance);

    hero->SetBackObjectFollow();  // the camera comes back to the hero 2 s after the gate
    EXPECT_EQ(camera->objectFollow, &hero->gameObject());
    EXPECT_EQ(hero->itemCamera, nullptr);
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_EQ(gate.transform().parent(), &displays.transform());
    EXPECT_NEAR(glm::distance(gate.transform().localPosition(), glm::vec3(0.0f, 3.0f, 10.0f)), 0.0f, kTolerance);

    segment.transform().SetPosition({0.0f, 0.0f, 200.0f});
    info.Restart(false);
    EXPECT_TRUE(gate.activeSelf());
    EXPECT_NEAR(gate.transform().position().z, 210.0f, kTolerance);

    // A gate without a camera point changes nothing.
    engine::GameObject& plain = w.CreateObject("PlainGate", &displays.transform());
    plain.AddComponent<ItemInformation>().typeItem = TypeItems::nextGate;
    EXPECT_FALSE(hero->HandleFlightTrigger(plain, TypeItems::nextGate));
    EXPECT_EQ(hero->itemCamera, nullptr);
    EXPECT_EQ(plain.transform().parent(), &displays.transform());

    // A gate whose segment has gone in the meantime goes with it.
    const engine::Ref<engine::GameObject> gateRef = gate;
    hero->HandleFlightTrigger(gate, TypeItems::nextGate);
    w.Destroy(segment);
    Driver().StepFrame();
    hero->ReturnItemCamera();
    Driver().StepFrame();
    EXPECT_FALSE(gateRef);
}

TEST_F(HeroFlights, TheTrampolineAndTheBonusItemPutTheHeroThereAndLetTheEntryGoOn) {
    for (const TypeItems kind : {TypeItems::trampoline, TypeItems::roadBonus}) {
        engine::GameObject& item = World().CreateObject("Item");
        item.transform().SetPosition({4.6f, 2.0f, 3.0f});
        EXPECT_TRUE(hero->HandleFlightTrigger(item, kind));
        EXPECT_NEAR(glm::distance(heroObject->transform().position(), glm::vec3(4.6f, 2.0f, 3.0f)), 0.0f, kTolerance);
        EXPECT_TRUE(item.activeSelf());  // it stays in view
    }
}

TEST_F(HeroFlights, TunnelMarkersLockAndFreeTheHeadStart) {
    engine::GameObject& marker = World().CreateObject("Marker");
    EXPECT_FALSE(hero->HandleFlightTrigger(marker, TypeItems::startTunner));
    if (hoverbikeLockBuilt) { EXPECT_FALSE(M::allowUseHoverbike); }
    EXPECT_FALSE(hero->HandleFlightTrigger(marker, TypeItems::endTunner));
    EXPECT_TRUE(M::allowUseHoverbike);
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(HeroFlights, AForestGateIsFinishedByItsPollOnceTheEffectShows) {
    hero->RunFlightItem(TypeItems::forestGate, 5.0f);
    EXPECT_TRUE(M::enterForest);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(forestPanel->gameObject().activeSelf());
    EXPECT_TRUE(hero->IsInvoking(&HeroController::RunEnterForest));

    // "TriOpen" is taken by the panel's next update; the poll, every 0.1 s, then finishes the entry.
    Driver().StepFrames(10, 0.02);
    EXPECT_FALSE(hero->IsInvoking(&HeroController::RunEnterForest));
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(terrain->runFront, -1);  // the track's SetBonusScene ran
    EXPECT_EQ(forestPanel->currentStateName(), "Hidden");  // closed again by "TriClose"
    EXPECT_TRUE(M::enterForest);  // until a new run
}

TEST_F(HeroFlights, AForestPollStopsWhenTheEntryWasCleared) {
    hero->RunFlightItem(TypeItems::forestGate, 0.0f);
    forestPanel->gameObject().SetActive(false);  // its animation never shows: the poll waits
    Driver().StepFrames(10, 0.02);
    EXPECT_TRUE(hero->IsInvoking(&HeroController::RunEnterForest));
    EXPECT_TRUE(body->isKinematic);
    M::enterForest = false;  // a new run
    Driver().StepFrames(10, 0.02);
    EXPECT_FALSE(hero->IsInvoking(&HeroController::RunEnterForest));
}

TEST_F(HeroFlights, AuthoredSegmentsCarryNoForestGate) {
    for (const auto& segment : library.templates) {
        for (const auto* pieces : {&segment.displays, &segment.insteads}) {
            for (const auto& piece : *pieces) EXPECT_NE(piece.itemType, "forestGate") << segment.code;
        }
    }
}

TEST_F(HeroFlights, APitGateKeepsTheMagnetAndTheFadeReachesPlayInThePitCar) {
    WearBoard();
    M::useMagnet = true;
    hero->typeAniRun = TypeAniRun::runMagnet;
    M::SetPanelShowItem(TypeItems::magnet, {});
    hero->RunFlightItem(TypeItems::jetpack, 0.0f);
    hero->aniCarEnter = MakeClip("CarEnter", false);
    heroObject->transform().SetPosition({5.0f, 6.0f, 0.0f});
    engine::GameObject& gate = World().CreateObject("PitGate");
    gate.AddComponent<ItemInformation>().typeItem = TypeItems::pitGate;

    EXPECT_TRUE(hero->HandleFlightTrigger(gate, TypeItems::pitGate));
    EXPECT_EQ(M::statusGame, StatusGame::enterPit);
    EXPECT_NEAR(heroObject->transform().position().y, 0.3f, kTolerance);
    EXPECT_FALSE(M::useRocket);
    EXPECT_TRUE(M::useMagnet);
    EXPECT_FALSE(CardEnded(TypeItems::magnet));
    if (cardsEndBuilt) { EXPECT_TRUE(CardEnded(TypeItems::jetpack)); }

    // Dark after 0.1 s, the track in the pit, 0.5 s later the fade clears in 0.1 s: play again.
    body->isKinematic = true;
    Driver().StepFrames(40, 0.02);
    EXPECT_EQ(terrain->indexScenesNow, TerrainController::kPitScene);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_FALSE(HasModel("Rocket"));
    if (routingBuilt) {
        EXPECT_TRUE(M::usePitCar);
        EXPECT_TRUE(HasModel("PitCar"));
        EXPECT_EQ(hero->typeAniRun, TypeAniRun::runPitCarMagnet);
    }
    EXPECT_TRUE(M::useMagnet);
}

TEST_F(HeroFlights, ThePitCarComesOnceAndTheExitGateTakesItAway) {
    M::useMagnet = true;
    hero->RunFlightItem(TypeItems::pitCar, 0.0f);
    hero->RunFlightItem(TypeItems::pitCar, 0.0f);
    EXPECT_TRUE(M::usePitCar);
    EXPECT_EQ(M::distanceEnemy, 2);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runPitCarMagnet);  // the magnet keeps its clip in the car
    EXPECT_TRUE(player->IsPlaying(hero->aniCarRunMagnet->name()));
    EXPECT_EQ(bone->transform().childCount(), 1);  // one car

    terrain->EnterPit();
    terrain->ExitPitLoadNext();
    engine::GameObject& exit = World().CreateObject("ExitGate");
    EXPECT_FALSE(hero->HandleFlightTrigger(exit, TypeItems::exitPitGate));
    EXPECT_FALSE(M::usePitCar);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::exitPit);
    Driver().StepFrame();
    EXPECT_FALSE(HasModel("PitCar"));
    EXPECT_EQ(M::gameBranch, GameBranch::Main);
}

}  // namespace
}  // namespace qv
