// Recording and re-arming a segment's contents: at once and spread over frames.
#include "run/BarrierController.h"
#include "run/ItemInformation.h"
#include "run/TerrainInformation.h"

#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Builds small segments by hand in a sandbox world and checks how their contents are recorded,
// re-armed and ordered. Segment() lays out the holders, hands them to a TerrainInformation and
// calls GetStart(), after which the tests work on its listInsteads and listDisplays. Restart()
// then re-arms the whole segment, and its spread form advances only as the driver steps frames.
// The rules for a single display are tested by calling ArmDisplay() on loose objects with no
// segment around them. Results are read from activeSelf() and from the startNow flags.
class SegmentContents : public qv::test::GameTest {
protected:
    // These are shared static values, so they are set before each test and no test depends on what
    // an earlier one left behind.
    void SetUp() override {
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
    }

    engine::GameObject& Make(const std::string& name, engine::GameObject& parent) {
        return driver.world().CreateObject(name, &parent.transform());
    }
    // A segment with `insteads` plain insteads and `displays` coins under one coin line.
    TerrainInformation& Segment(int insteads, int displays) {
        auto& root = driver.world().CreateObject("Segment");
        auto& info = root.AddComponent<TerrainInformation>();
        auto& insteadHolder = Make("Insteads", root);
        for (int i = 0; i < insteads; ++i) Make("Instead", insteadHolder).transform().SetLocalPosition({0, 0, float(i)});
        auto& coinHolder = Make("CoinDisplays", root);
        auto& line = Make("CoinLine0", coinHolder);
        for (int i = 0; i < displays; ++i) {
            auto& coin = Make("Coin", line);
            // Coins lie 4 apart at height 1, so coin 24 is at z 96. None of them starts at (9, 9,
            // 9), the place the spread test moves them to.
            coin.transform().SetLocalPosition({0, 1, 4.0f * float(i)});
            coin.AddComponent<ItemInformation>();
        }
        info.containInsteads = insteadHolder;
        info.coinDisplays = coinHolder;
        info.coinInsteads = Make("CoinInsteads", root);
        // Must come after the children exist and the holders are assigned, because the lists and
        // the original positions are recorded from them here.
        info.GetStart();
        return info;
    }

    qv::test::FrameDriver& driver = sandbox.Driver();
};

TEST_F(SegmentContents, ASpreadReArmHandlesTenStepsPerFrame) {
    auto& info = Segment(3, 25);
    // Switched on first, so that finding them inactive later proves the re-arm hid them.
    for (const auto& i : info.listInsteads) i->SetActive(true);
    for (const auto& d : info.listDisplays) {
        d->SetActive(false);
        d->transform().SetLocalPosition({9, 9, 9});  // moved by the last run
    }
    info.Restart(true);
    // Frame 1: 3 insteads, the stage switch, displays 0 to 5; frame 2: displays 6 to 15;
    // frame 3: displays 16 to 24 and the end (3 + 25 + 2 = 30 steps, 3 frames of 10).
    const int lastArmedAfterFrame[] = {5, 15, 24};
    for (int frame = 0; frame < 3; ++frame) {
        driver.StepFrame();
        for (int d = 0; d < 25; ++d) {
            auto* coin = info.listDisplays[static_cast<std::size_t>(d)]->GetComponent<ItemInformation>();
            // Compares both ways: a display past the frame's bound must still be unarmed, so a
            // re-arm that runs too fast fails as well as one that is too slow.
            EXPECT_EQ(coin->startNow, d <= lastArmedAfterFrame[frame]) << "frame " << frame << " display " << d;
        }
    }
    // The third frame spends 9 steps on displays and its tenth on the end. One more display would
    // make 31 steps and need a fourth frame.
    EXPECT_FALSE(info.startReset);
    for (const auto& i : info.listInsteads) EXPECT_FALSE(i->activeSelf());
    for (std::size_t d = 0; d < info.listDisplays.size(); ++d) {
        EXPECT_TRUE(info.listDisplays[d]->activeSelf());
        EXPECT_EQ(info.listDisplays[d]->transform().localPosition(), info.listOriginPointDisplays[d]);
    }
}

TEST_F(SegmentContents, ReArmingAtOnceHidesInsteadsAndArmsDisplaysTheSameFrame) {
    auto& info = Segment(2, 4);
    for (const auto& i : info.listInsteads) i->SetActive(true);
    // No frame is stepped after this call, so all the work has to be finished when it returns.
    info.Restart(false);
    EXPECT_FALSE(info.startReset);
    for (const auto& i : info.listInsteads) EXPECT_FALSE(i->activeSelf());
    for (const auto& d : info.listDisplays) EXPECT_TRUE(d->GetComponent<ItemInformation>()->startNow);
}

TEST_F(SegmentContents, AnObstacleArmsItsPickupsAndItsCoinLineUpToTheFirstGap) {
    auto& root = driver.world().CreateObject("Obstacle");
    root.AddComponent<BarrierController>();
    auto& onTop = Make("Key", root).AddComponent<ItemInformation>();
    auto& line = Make("CoinLine", root);
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 5; ++i) {
        auto& coin = Make("Coin", line);
        // Child 2 exists but carries no pickup, which makes the gap. The nullptr keeps the
        // vector's indices equal to the child indices.
        coins.push_back(i == 2 ? nullptr : &coin.AddComponent<ItemInformation>());
    }
    TerrainInformation::ArmDisplay(root);
    EXPECT_TRUE(root.GetComponent<BarrierController>()->startNow);
    EXPECT_TRUE(onTop.startNow);
    EXPECT_TRUE(coins[0]->startNow);
    EXPECT_TRUE(coins[1]->startNow);
    EXPECT_FALSE(coins[3]->startNow);  // after the child without a pickup: not armed
    EXPECT_FALSE(coins[4]->startNow);
}

TEST_F(SegmentContents, APickupThatIsItsOwnDisplayIsArmedOnce) {
    auto& pickup = driver.world().CreateObject("Magnet");
    auto& item = pickup.AddComponent<ItemInformation>();
    item.typeItem = TypeItems::magnet;
    item.percentShow = 50;
    // Both generators start from the same seed, so the reference shows how many numbers arming has
    // used.
    driver.world().random().Seed(77);
    engine::Random reference(77);
    TerrainInformation::ArmDisplay(pickup);
    // Arming draws one number for the show chance; a second arming would draw again and could
    // hide the pickup it has just shown. The next draw is therefore the reference's second.
    reference.Range(0, 100);
    EXPECT_EQ(driver.world().random().Range(0, 100), reference.Range(0, 100));

    // A plain object with a pickup below it arms that first pickup.
    auto& group = driver.world().CreateObject("Group");
    auto& first = Make("A", group).AddComponent<ItemInformation>();
    auto& second = Make("B", group).AddComponent<ItemInformation>();
    // The group has no pickup of its own, so the search goes to its children and stops at "A".
    TerrainInformation::ArmDisplay(group);
    EXPECT_TRUE(first.startNow);
    EXPECT_FALSE(second.startNow);
}

TEST_F(SegmentContents, ObstacleNearEndsAndTheSortPutMovingObstaclesFirst) {
    auto& root = driver.world().CreateObject("Segment");
    auto& info = root.AddComponent<TerrainInformation>();
    auto& holder = Make("Displays", root);
    auto add = [&](const std::string& name, float z, float length, float speed) {
        auto& go = Make(name, holder);
        go.transform().SetLocalPosition({0, 0, z});
        // A length of 0 marks a pickup, whose near end is simply its z; obstacles reach half their
        // length towards the hero.
        if (length > 0.0f) {
            auto& b = go.AddComponent<BarrierController>();
            b.lengthBarrier = length;
            b.speedMove = speed;
        } else {
            go.AddComponent<ItemInformation>();
        }
    };
    add("far", 40, 6, 0);       // near end 37
    add("coin", 30, 0, 0);      // 30
    add("train", 50, 30, -0.2f);  // moving, near end 35
    add("low", 10, 1, 0);       // 9.5
    info.containDisplays = holder;
    info.GetStart();
    // Read before sorting, while the list is still in creation order: index 0 is "far" here but
    // "train" afterwards.
    EXPECT_FLOAT_EQ(TerrainInformation::GetPointObject(*info.listDisplays[0]), 37.0f);  // 40 - 6/2
    EXPECT_FLOAT_EQ(TerrainInformation::GetPointObject(*info.listDisplays[1]), 30.0f);
    info.SortListDisplays();
    std::vector<std::string> order;
    for (const auto& d : info.listDisplays) order.push_back(d->name());
    // The train leads although its near end, 50 - 30/2 = 35, lies beyond those of "low" and
    // "coin". The others follow by near end: 9.5, 30, 37.
    EXPECT_EQ(order, (std::vector<std::string>{"train", "low", "coin", "far"}));
}

}  // namespace
