// Pick-ups in the whole main scene: coins carried by the track reach the hero's trigger and the
// HUD shows the count.
#include "tests/run/RunFixture.h"

#include "meta/MissionManager.h"
#include "tests/support/game/MissionSet.h"
#include "run/ItemInformation.h"

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace qv;

namespace {

class PickupsInRunTest : public test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        missions = MissionManager::Instance();
        if (!missions) missions = &World().CreateObject("MissionManager").AddComponent<MissionManager>();
        test::MissionSet::InstallEveryKind(*missions);
    }
    // The sum of the reports of that kind (MissionSet).
    float Collected(MissionKindID kind) const { return test::MissionSet::Collected(*missions, kind); }
    MissionManager* missions = nullptr;
};

TEST_F(PickupsInRunTest, CoinsOnTheTrackAreCountedByTheHeroAndShownOnTheHud) {
    StartRun();
    // A line of three coins in the hero's lane on the nearest segment, moving with the track.
    ASSERT_FALSE(Terrain().listShowTerrain.empty());
    engine::Transform& segment = Terrain().listShowTerrain.front()->transform();
    const float heroX = Hero().transform().position().x;
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& coin = World().CreateObject("Coin", &segment);
        coin.transform().SetPosition({heroX, 1.0f, 6.0f + 2.0f * static_cast<float>(i)});
        coin.AddComponent<ItemInformation>().typeItem = TypeItems::coin;
        auto& trigger = coin.AddComponent<engine::SphereCollider>();
        trigger.radius = 0.5f;
        trigger.isTrigger = true;
        World().CreateObject("CoinShow", &coin.transform());
        coins.push_back(&coin);
    }
    Modules::coinPlayer = 999;
    // At speedGame 0.78 x 36 = 28 units a second the last coin (z 10) reaches the hero in 0.36 s.
    StepSeconds(0.6);
    EXPECT_EQ(Modules::coinPlayer, 1002);
    ASSERT_TRUE(Modules::textCoinPlay);
    EXPECT_EQ(Modules::textCoinPlay->text, "1,002");
    EXPECT_EQ(Collected(MissionKindID::CollectCoin), 1000.0f + 1001.0f + 1002.0f);  // the run's total at each coin
    for (engine::GameObject* coin : coins) EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
