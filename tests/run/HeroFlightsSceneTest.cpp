// Flights, the bonus road's end and the pit gate in the main scene as the game builds it: the worn
// item templates, the air-pickup pool, the effect panels' animations and the page's pit fade.
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "screens/PanelShowUseItem.h"

#include "tests/run/RunFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace qv {
namespace {

using M = Modules;

constexpr float kTolerance = 1e-3f;

class HeroFlightsScene : public test::RunTest {
protected:
    engine::GameObject& HeroObject() { return Hero().gameObject(); }
    float HeroY() { return HeroObject().transform().position().y; }
    PanelShowUseItem* Card(TypeItems kind) {
        for (auto* card : M::containMesItems->GetComponentsInChildren<PanelShowUseItem>(true)) {
            if (card->codeItemNow == kind) return card;
        }
        return nullptr;
    }
    int ShownAirCoins() {
        int shown = 0;
        for (const auto& coin : HighItemsController::Instance()->listCoins) shown += coin && coin->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(HeroFlightsScene, AJetpackWornOnTheHeroFliesOverAirCoinsUntilItsCardHasGone) {
    StartRun();
    StepPhysics(5);
    Hero().RunFlightItem(TypeItems::jetpack, HeroObject().transform().position().x);
    EXPECT_NE(M::GetChildGameObject(HeroObject(), "Rocket"), nullptr);
    ASSERT_NE(Card(TypeItems::jetpack), nullptr);
    ASSERT_TRUE(M::parSpeedFly);
    EXPECT_TRUE(M::parSpeedFly->isPlaying());

    float top = 0.0f;
    for (int step = 0; step < 300 && top < Hero().jumpRocketHeight - kTolerance; ++step) {
        StepPhysics(1);
        top = std::max(top, HeroY());
    }
    EXPECT_NEAR(top, Hero().jumpRocketHeight, kTolerance);
    StepSeconds(1.0);
    EXPECT_TRUE(M::useRocket);  // held at the top while the card runs
    EXPECT_NEAR(HeroY(), Hero().jumpRocketHeight, kTolerance);
    EXPECT_GT(ShownAirCoins(), 0);

    Card(TypeItems::jetpack)->RemovePanel(true);
    for (int step = 0; step < 100 && M::useRocket; ++step) StepPhysics(1);
    EXPECT_FALSE(M::useRocket);
    EXPECT_NEAR(M::speedAddMoreUse, 1.0f, kTolerance);
    EXPECT_FALSE(M::parSpeedFly->isPlaying());
    StepPhysics(2);
    EXPECT_EQ(M::GetChildGameObject(HeroObject(), "Rocket"), nullptr);
    EXPECT_EQ(ShownAirCoins(), 0);
}

TEST_F(HeroFlightsScene, RunningIntoATrampolineLaunchesTheHeroThroughTheTriggerEntry) {
    StartRun();
    StepPhysics(5);
    engine::GameObject& item = World().CreateObject("Trampoline");
    item.AddComponent<ItemInformation>().typeItem = TypeItems::trampoline;
    auto& trigger = item.AddComponent<engine::BoxCollider>();
    trigger.size = {2.0f, 2.0f, 2.0f};
    trigger.isTrigger = true;
    item.transform().SetPosition(HeroObject().transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
    for (int step = 0; step < 10 && !M::useJumper; ++step) StepPhysics(1);
    EXPECT_TRUE(M::useJumper);
    EXPECT_TRUE(item.activeSelf());  // the trampoline stays in view
    EXPECT_NEAR(M::speedAddMoreUse, 1.5f, kTolerance);
}

TEST_F(HeroFlightsScene, TheRewardBoxEndsTheBonusRoadOnceTheEffectHasCoveredTheScreen) {
    StartRun();
    StepPhysics(5);
    // On the ride: the bonus road runs and the head start is locked.
    M::useBonus = true;
    M::SetAllowHoverbike(false);
    M::distanceEnemy = 1;
    Hero().RunFlightItem(TypeItems::boxBonus, 0.0f);
    EXPECT_EQ(M::statusGame, StatusGame::bonusEffect);
    // The effect opens in 0.5 s; the poll sees it shown within 0.1 s more.
    for (int step = 0; step < 100 && M::useBonus; ++step) StepPhysics(1);
    EXPECT_FALSE(M::useBonus);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_TRUE(M::allowUseHoverbike);
    EXPECT_EQ(Hero().numberLaneNew, 0);
    EXPECT_TRUE(M::runAffterDownBonus);
    // The effect closes and hides itself; the track runs again.
    StepSeconds(1.0);
    EXPECT_FALSE(M::panelBGEffectBonus->activeSelf());
}

TEST_F(HeroFlightsScene, APitGateFadesIntoThePitAndTheRunPlaysOn) {
    StartRun();
    StepPhysics(5);
    engine::GameObject& gate = World().CreateObject("PitGate");
    gate.AddComponent<ItemInformation>().typeItem = TypeItems::pitGate;
    EXPECT_TRUE(Hero().HandleFlightTrigger(gate, TypeItems::pitGate));
    EXPECT_EQ(M::statusGame, StatusGame::enterPit);
    // 0.1 s dark, 0.5 s held, 0.1 s clearing.
    StepSeconds(0.8);
    EXPECT_EQ(M::statusGame, StatusGame::play);
    EXPECT_EQ(Terrain().indexScenesNow, TerrainController::kPitScene);
    EXPECT_TRUE(M::usePitCar);  // given as the fade cleared
    EXPECT_NE(M::GetChildGameObject(HeroObject(), "PitCar"), nullptr);
    EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runPitCar);
}

}  // namespace
}  // namespace qv
