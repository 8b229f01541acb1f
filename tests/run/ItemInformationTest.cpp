// Arming pickups: gates by state, flight and kind; letters; spin delays; hiding behind the hero.
#include "meta/MissionManager.h"
#include "run/ItemInformation.h"
#include "state/ListChallengeClass.h"
#include "state/ListMissionsClass.h"
#include "state/Modules.h"

#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// SetUp puts in place only the guide flag, the game state and the clock. A test that depends on
// other Modules values, such as the take-off range, box count or mission list, sets them itself
// before it arms a pickup.
class Pickups : public qv::test::GameTest {
protected:
    void SetUp() override {
        // "YES" here would hide pickups of every kind, as the end of the gates test shows, so no
        // other gate could be observed.
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        // 2026-01-01 08:00, outside the event windows: a mission pickup shows the collect item.
        sandbox.Driver().SetWallClockUtcMs(1767225600000 + 8 * 3600 * 1000);
    }
    // Each call adds a new object to the world at x 0, y 1 and the given z. The type is set before
    // the caller runs CallStart, which decides by type whether the pickup shows. A parent matters
    // for coins, whose spin delay follows their place in the line.
    ItemInformation& Pickup(TypeItems type, float z, engine::Transform* parent = nullptr) {
        auto& go = sandbox.World().CreateObject("Pickup", parent);
        go.transform().SetPosition({0, 1, z});
        auto& item = go.AddComponent<ItemInformation>();
        item.typeItem = type;
        return item;
    }
    // Switching the object on and clearing startNow first removes the outcome of an earlier call,
    // so the same item can be armed again. The result is true only if CallStart leaves the object
    // active and has set startNow.
    static bool Armed(ItemInformation& item) {
        item.gameObject().SetActive(true);
        item.startNow = false;
        item.CallStart();
        return item.gameObject().activeSelf() && item.startNow;
    }
};

// The rows sit on both sides of each limit. With a take-off range of 30, a menu coin at z 30 stays
// hidden and one at 31 shows; a mystery box shows after 3 taken boxes but not after 4.
TEST_F(Pickups, GatesByStateFlightAndKind) {
    Modules::rangeTakeOff = 30.0f;
    const struct {
        const char* what;
        StatusGame state;
        bool jetpack;
        bool trampoline;
        TypeItems type;
        float z;
        int boxes;
        bool armed;
    } cases[] = {
        {"menu, in the free stretch", StatusGame::menu, false, false, TypeItems::coin, 30, 0, false},
        {"menu, beyond it", StatusGame::menu, false, false, TypeItems::coin, 31, 0, true},
        {"jetpack hides ground coins", StatusGame::play, true, false, TypeItems::coin, 50, 0, false},
        {"trampoline does not", StatusGame::play, false, true, TypeItems::coin, 50, 0, true},
        {"3 boxes taken", StatusGame::play, false, false, TypeItems::mysteryBox, 50, 3, true},
        {"4 boxes taken", StatusGame::play, false, false, TypeItems::mysteryBox, 50, 4, false},
        {"no letter challenge", StatusGame::play, false, false, TypeItems::challenge, 50, 0, false},
        {"paused", StatusGame::pause, false, false, TypeItems::coin, 50, 0, false},
    };
    // Every row writes all four globals, so no row inherits a flight or box count from the one
    // before.
    for (const auto& c : cases) {
        Modules::statusGame = c.state;
        Modules::useRocket = c.jetpack;
        Modules::useJumper = c.trampoline;
        Modules::currentGameBoxCount = c.boxes;
        EXPECT_EQ(Armed(Pickup(c.type, c.z)), c.armed) << c.what;
    }
    // The last row left the game paused, which hides pickups by itself. Back in play, only the
    // guide flag can hide the key.
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "YES";
    EXPECT_FALSE(Armed(Pickup(TypeItems::key, 80))) << "the tutorial hides every pickup";
}

// Two of the five required letters are collected, so the next one is at index 2, "I".
TEST_F(Pickups, ALetterPickupCarriesTheNextLetterWithItsModel) {
    Modules::dataChallengeUse = "QUILV";
    Modules::listTextRequire = {"Q", "U", "I", "L", "V"};
    Modules::listTextColect = {"Q", "U"};
    auto& model = sandbox.World().CreateObject("LetterI");
    Modules::listChallenge = {ListChallengeClass{"I", model}};
    auto& item = Pickup(TypeItems::challenge, 50);
    ASSERT_TRUE(Armed(item));
    EXPECT_EQ(item.valueText, "I");
    EXPECT_EQ(item.indexText, 2);
    ASSERT_TRUE(item.meshShow);
    EXPECT_EQ(item.meshShow->transform().parent(), &item.transform());
    // Without a model for the letter the pickup hides.
    Modules::listChallenge.clear();
    // The letter is still due, so only the emptied model list can make this second arming fail.
    EXPECT_FALSE(Armed(item));
}

TEST_F(Pickups, AMissionIdOutsideTheListHasNoModel) {
    auto& first = sandbox.World().CreateObject("Shoe");
    Modules::listMissions.resize(2);
    Modules::listMissions[0].model = first;
    EXPECT_EQ(ItemInformation::MissionModelFor(2001), &first);
    // An id maps to index id - 2001. With two entries, 2000 gives -1 and 2003 gives 2, the first
    // index past the end.
    for (const int id : {2000, 2003, 0, -5, 1 << 30}) EXPECT_EQ(ItemInformation::MissionModelFor(id), nullptr) << id;
}

TEST_F(Pickups, AMissionPickupShowsTheCollectItemOrNoModelWhenItsIdIsOutOfRange) {
    auto& shoe = sandbox.World().CreateObject("Shoe");
    Modules::listMissions.resize(1);
    Modules::listMissions[0].model = shoe;
    auto& missions = sandbox.World().CreateObject("Missions").AddComponent<MissionManager>();
    // The manager exists here but holds no mission table yet.
    EXPECT_FALSE(Armed(Pickup(TypeItems::missions, 50)));  // no missions set up
    NewMissionDatabaseTable table;
    NewMissionData collect;
    collect.type = 2;
    collect.id = 2001;
    table.NewMissionInfo.push_back(collect);
    missions.currentNewMission = table;
    auto& item = Pickup(TypeItems::missions, 50);
    ASSERT_TRUE(Armed(item));
    ASSERT_TRUE(item.meshShow);
    // The "(Clone)" suffix shows that the pickup carries a copy, not the model in the mission
    // list.
    EXPECT_EQ(item.meshShow->name(), "Shoe(Clone)");
    // An id past the list (2001 + 7): shown, without a model, and nothing out of range is read.
    missions.currentNewMission->NewMissionInfo[0].id = 2008;
    auto& other = Pickup(TypeItems::missions, 50);
    EXPECT_TRUE(Armed(other));
    EXPECT_FALSE(other.meshShow);
    // The id is still 2008, which armed a moment ago, so the progress alone hides this pickup.
    missions.currentNewMission->NewMissionInfo[0].prog = 1;  // finished: no more pickups
    EXPECT_FALSE(Armed(Pickup(TypeItems::missions, 50)));
}

TEST_F(Pickups, CoinsSpinInAWaveAndHideBehindTheHero) {
    auto& line = sandbox.World().CreateObject("CoinLine");
    std::vector<ItemInformation*> coins;
    // Eighteen coins are the fewest that give positions 16 and 17, where the delay wraps round.
    for (int i = 0; i < 18; ++i) {
        auto& coin = Pickup(TypeItems::coin, 50, &line.transform());
        auto& shown = sandbox.World().CreateObject("CoinShow", &coin.transform());
        coin.meshShow = shown;
        coins.push_back(&coin);
    }
    // Starting the coins in a second loop means the whole line exists before any of them starts.
    for (auto* coin : coins) coin->CallStart();
    coins[17]->meshShow->SetActive(true);
    coins[0]->meshShow->SetActive(true);
    sandbox.Driver().StepFrames(1, 0.02);
    // Position 0 waits 0 steps; 17 waits 17 mod 16 = 1 step: it has not turned yet.
    EXPECT_NE(coins[0]->meshShow->transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(coins[17]->meshShow->transform().rotation(), glm::quat(1, 0, 0, 0));
    sandbox.Driver().StepFrames(1, 0.02);
    EXPECT_NE(coins[17]->meshShow->transform().rotation(), glm::quat(1, 0, 0, 0));

    Modules::rangeHireBack = 10.0f;
    // Both pickups stand at the same z, so only type and name can make their outcomes differ.
    auto& behind = Pickup(TypeItems::key, -10.0f);
    auto& door = Pickup(TypeItems::nextGate, -10.0f);
    door.gameObject().SetName("EndDoor");
    behind.CallStart();
    door.CallStart();
    sandbox.Driver().StepFrames(1, 0.02);
    EXPECT_FALSE(behind.gameObject().activeSelf());
    EXPECT_TRUE(door.gameObject().activeSelf());
}

}  // namespace
