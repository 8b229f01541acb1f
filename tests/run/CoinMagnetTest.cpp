// The coin magnet: which coins a worn magnet takes, the flight of a pulled coin and its count.
#include "meta/MissionManager.h"
#include "tests/support/game/MissionSet.h"
#include "run/ItemInformation.h"
#include "run/MagnetController.h"
#include "run/MoveToMagnet.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

constexpr double kStep = 0.02;  // one physics step per frame

// A running game with one hero, one track segment and every mission kind installed. Tests add
// magnets and coins themselves and advance in steps of 0.02 s, so five steps make up the 0.1 s
// between two searches.
class CoinMagnetTest : public test::GameTest {
protected:
    void SetUp() override {
        hero = &World().CreateObject("Hero");
        M::mainCharacter = *hero;
        // Coins in flight are dropped uncounted once the run is over, so the state has to be play
        // before any magnet works.
        M::statusGame = StatusGame::play;
        coinText = &World().CreateObject("TextCoinPlay").AddComponent<engine::Text>();
        M::textCoinPlay = coinText;
        missions = &World().CreateObject("MissionManager").AddComponent<MissionManager>();
        test::MissionSet::InstallEveryKind(*missions);
        M::gameGuide = "NO";  // the tutorial's reports count for nothing
        segment = &World().CreateObject("Segment");
        Driver().StepFrame();
    }

    engine::World& World() { return sandbox.World(); }
    test::FrameDriver& Driver() { return sandbox.Driver(); }
    void Steps(int count) { Driver().StepFrames(count, kStep); }

    // Every magnet gets a model object of its own, which lets a test end the power-up by
    // destroying that object. The type is set before the first step, so no search runs with
    // another one.
    MagnetController& Magnet(TypeMagnet type, const glm::vec3& at) {
        engine::GameObject& model = World().CreateObject("MagnetModel");
        model.transform().SetPosition(at);
        auto& magnet = model.AddComponent<MagnetController>();
        magnet.typeMagnet = type;
        return magnet;
    }

    // A track coin in the segment; `revealed` shows its model as the reveal does near the hero.
    engine::GameObject& Coin(const glm::vec3& at, bool revealed = true) {
        // The segment stays at the origin, so world and local positions agree. Being its child
        // gives the coin a parent to return to after a flight.
        engine::GameObject& coin = World().CreateObject("Coin", &segment->transform());
        coin.transform().SetPosition(at);
        coin.AddComponent<ItemInformation>().typeItem = TypeItems::coin;
        auto& trigger = coin.AddComponent<engine::SphereCollider>();
        trigger.radius = 0.5f;
        trigger.isTrigger = true;
        World().CreateObject("CoinShow", &coin.transform()).SetActive(revealed);
        return coin;
    }

    // The pull component marks a coin in flight. It outlasts the arrival until the end of the
    // frame, so tests step once more before expecting false.
    static bool Pulled(const engine::GameObject& coin) { return coin.GetComponent<MoveToMagnet>() != nullptr; }

    engine::GameObject* hero = nullptr;
    engine::GameObject* segment = nullptr;
    engine::Text* coinText = nullptr;
    MissionManager* missions = nullptr;
};

TEST_F(CoinMagnetTest, TheMagnetPullsOnlyRevealedCoinsInItsRadius) {
    Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    // The distance is the square root of 50, about 7.07. The hidden coin at 5 units and the key at
    // 3 are nearer still, so range cannot be what spares them.
    engine::GameObject& near = Coin({5.0f, 1.0f, 5.0f});
    engine::GameObject& hidden = Coin({0.0f, 1.0f, 5.0f}, false);
    engine::GameObject& far = Coin({0.0f, 1.0f, 12.0f});  // 11 units off, beyond the radius of 10
    engine::GameObject& key = Coin({0.0f, 1.0f, 3.0f});
    key.GetComponent<ItemInformation>()->typeItem = TypeItems::key;
    Steps(5);  // the first search comes once 0.1 s of game time has passed
    EXPECT_TRUE(Pulled(near));
    EXPECT_TRUE(near.GetComponent<ItemInformation>()->beMoveMagnet);
    EXPECT_FALSE(Pulled(hidden));
    EXPECT_FALSE(Pulled(far));
    EXPECT_FALSE(Pulled(key));
    // Taken out of the track: no parent, collider off.
    EXPECT_EQ(near.transform().parent(), nullptr);
    EXPECT_FALSE(near.GetComponent<engine::SphereCollider>()->enabled());
}

TEST_F(CoinMagnetTest, APulledCoinArrivesIsCountedOnceAndGoesBackToItsPlace) {
    MagnetController& magnet = Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    engine::GameObject& coin = Coin({0.0f, 1.0f, 9.95f});  // just inside the radius of 10
    const glm::vec3 home = coin.transform().localPosition();
    // Starting at 999 makes one coin cross into four digits, which also tests the thousands
    // separator in the text.
    M::coinPlayer = 999;
    Steps(5);
    ASSERT_TRUE(Pulled(coin));
    // 9.95 units at 0.1 a step: within 0.1 of the magnet after 99 moves, counted at the step after.
    int steps = 0;
    // After 98 moves 0.15 units remain, after 99 only 0.05, which is within the 0.1 limit. The
    // bound of 200 keeps a coin that never arrives from hanging the test.
    while (M::coinPlayer == 999 && steps < 200) {
        Steps(1);
        ++steps;
    }
    EXPECT_GE(steps, 99);
    EXPECT_LE(steps, 101);
    EXPECT_EQ(M::coinPlayer, 1000);
    EXPECT_EQ(coinText->text, "1,000");
    using test::MissionSet;
    EXPECT_EQ(MissionSet::Collected(*missions, MissionKindID::CollectCoin), 1000.0f);  // the run's total
    // The two missions are fed differently: the magnet mission gets 1 for this coin, while the
    // plain coin mission gets the run's total.
    EXPECT_EQ(MissionSet::Collected(*missions, MissionKindID::MagnetCollectCoin), 1.0f);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(coin.transform().parent(), &segment->transform());
    EXPECT_NEAR(glm::distance(coin.transform().localPosition(), home), 0.0f, 1e-4f);
    EXPECT_TRUE(coin.GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_FALSE(coin.GetComponent<ItemInformation>()->beMoveMagnet);
    Steps(1);  // the pull component goes at the end of the frame
    EXPECT_FALSE(Pulled(coin));
    // Laid out again it can be pulled again, and is counted again.
    coin.SetActive(true);
    // Search and flight take roughly 105 steps, so 200 leave room to spare. The count still rises
    // by one only, because an arrived coin is hidden.
    Steps(200);
    EXPECT_EQ(M::coinPlayer, 1001);
    (void)magnet;
}

TEST_F(CoinMagnetTest, SearchesAreATenthOfASecondApart) {
    MagnetController& magnet = Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    int steps = 0;
    // Stops at the step of the first search, so the coin placed afterwards was missed by it and
    // has to wait for the next one.
    while (magnet.oldTime == 0.0f && steps < 10) {
        Steps(1);
        ++steps;
    }
    ASSERT_GT(magnet.oldTime, 0.0f);  // a first search, which found nothing
    engine::GameObject& coin = Coin({0.0f, 1.0f, 5.0f});
    Steps(4);  // 0.08 s later: no search yet
    EXPECT_FALSE(Pulled(coin));
    Steps(1);  // 0.1 s after the last one
    EXPECT_TRUE(Pulled(coin));
}

// The hero's position decides here, not the model's: a coin must be lower, further back and at
// most 0.5 to the side, with 0.5 itself included.
TEST_F(CoinMagnetTest, SneakersAndBoardTakeOnlyCoinsOfTheLaneBelowAndBehindTheHero) {
    hero->transform().SetPosition({0.0f, 3.0f, 0.0f});
    const struct {
        const char* name;
        glm::vec3 at;
        bool taken;
    } cases[] = {
        {"passed over", {0.0f, 1.0f, -1.0f}, true},
        {"0.5 aside", {0.5f, 1.0f, -1.0f}, true},
        {"0.6 aside", {0.6f, 1.0f, -1.0f}, false},
        {"at the hero's height", {0.0f, 3.0f, -1.0f}, false},
        {"ahead", {0.0f, 1.0f, 1.0f}, false},
        {"level with the hero", {0.0f, 1.0f, 0.0f}, false},
    };
    for (const TypeMagnet type : {TypeMagnet::sneaker, TypeMagnet::hoverboard}) {
        MagnetController& magnet = Magnet(type, {0.0f, 1.0f, 0.0f});
        std::vector<engine::GameObject*> coins;
        for (const auto& c : cases) coins.push_back(&Coin(c.at));
        Steps(5);
        for (std::size_t i = 0; i < coins.size(); ++i) {
            SCOPED_TRACE(std::string(type == TypeMagnet::sneaker ? "sneakers, " : "board, ") + cases[i].name);
            EXPECT_EQ(Pulled(*coins[i]), cases[i].taken);
            if (Pulled(*coins[i])) {
                // These pulls aim at the hero and not at the sneaker or board model that found the
                // coin.
                EXPECT_EQ(coins[i]->GetComponent<MoveToMagnet>()->myMagnet.Get(), hero);
            }
        }
        // Magnet and coins both go before the next type is tried, or a leftover magnet could take
        // the new coins.
        World().Destroy(magnet.gameObject());
        for (engine::GameObject* coin : coins) World().Destroy(*coin);
        Steps(1);
    }
}

// The coin lies where all three types would take it, so only the two flags decide. No second
// magnet exists in any case: the flag alone makes the weaker one stand aside.
TEST_F(CoinMagnetTest, AWeakerMagnetStandsAsideForAStrongerItem) {
    hero->transform().SetPosition({0.0f, 3.0f, 0.0f});
    const struct {
        TypeMagnet type;
        bool magnetOn, sneakersOn;
        bool pulls;
    } cases[] = {
        {TypeMagnet::sneaker, true, true, false},   // the magnet pulls instead
        {TypeMagnet::sneaker, false, true, true},
        {TypeMagnet::hoverboard, false, true, false},  // the sneakers pull instead
        {TypeMagnet::hoverboard, true, false, false},
        {TypeMagnet::hoverboard, false, false, true},
        {TypeMagnet::magnet, true, true, true},
    };
    for (const auto& c : cases) {
        // Puts the case into the failure message as a number whose last two digits are the flags:
        // 10 means magnet on and sneakers off.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.magnetOn * 10 + c.sneakersOn);
        M::useMagnet = c.magnetOn;
        M::usePower = c.sneakersOn;
        MagnetController& magnet = Magnet(c.type, {0.0f, 1.0f, 0.0f});
        engine::GameObject& coin = Coin({0.0f, 1.0f, -1.0f});
        Steps(5);
        EXPECT_EQ(Pulled(coin), c.pulls);
        World().Destroy(magnet.gameObject());
        World().Destroy(coin);
        Steps(1);
    }
}

TEST_F(CoinMagnetTest, CoinsInFlightWhenTheRunEndsAreHiddenUncounted) {
    Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    std::vector<engine::GameObject*> coins;
    // The coins lie 4, 6 and 8 units away. At 0.1 a step even the nearest needs about 40 steps, so
    // all three are still flying after six.
    for (int i = 0; i < 3; ++i) coins.push_back(&Coin({0.0f, 1.0f, 4.0f + 2.0f * static_cast<float>(i)}));
    Steps(6);
    for (engine::GameObject* coin : coins) ASSERT_TRUE(Pulled(*coin));
    M::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_EQ(M::coinPlayer, 0);
    for (engine::GameObject* coin : coins) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_EQ(coin->transform().parent(), &segment->transform());
    }
}

// Hiding must undo the pull at once: parent, place and collider are checked before another step
// runs. Only the removal of the pull component waits for the frame.
TEST_F(CoinMagnetTest, ACoinHiddenInFlightGoesBackToItsSegment) {
    Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    engine::GameObject& coin = Coin({0.0f, 1.0f, 6.0f});
    const glm::vec3 home = coin.transform().localPosition();
    Steps(8);
    ASSERT_TRUE(Pulled(coin));
    // What the clearing of a revive does to the pickups around the hero.
    coin.GetComponent<ItemInformation>()->ResetItem();
    coin.SetActive(false);
    EXPECT_EQ(coin.transform().parent(), &segment->transform());
    EXPECT_NEAR(glm::distance(coin.transform().localPosition(), home), 0.0f, 1e-4f);
    EXPECT_TRUE(coin.GetComponent<engine::SphereCollider>()->enabled());
    Steps(1);
    EXPECT_FALSE(Pulled(coin));
    EXPECT_EQ(M::coinPlayer, 0);
}

TEST_F(CoinMagnetTest, ACoinWhoseMagnetIsGoneIsPutBackUncounted) {
    MagnetController& magnet = Magnet(TypeMagnet::magnet, {0.0f, 1.0f, 0.0f});
    engine::GameObject& coin = Coin({0.0f, 1.0f, 6.0f});
    Steps(5);
    ASSERT_TRUE(Pulled(coin));
    // The coin is still nearly 6 units away and has lost its target. It must be hidden rather than
    // hang in the air, and the counter stays at 0.
    World().Destroy(magnet.gameObject());  // the power-up ended: its model goes
    Steps(2);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(M::coinPlayer, 0);
}

}  // namespace
}  // namespace qv
