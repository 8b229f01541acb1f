// The save batch: every value, copy and cloud mark saved while it is open lands in one commit.
#include "state/SaveLoadData.h"

#include "online/ServerSaveData.h"
#include "screens/TopMenuPannel.h"
#include "state/Modules.h"
#include "tests/support/PreferenceStoreTestAccess.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qv {
namespace {

using Snapshot = std::map<std::string, std::string>;  // key -> value; absent keys left out

// The keys the two batches below write, the cloud-group register included.
constexpr const char* kBatchKeys[] = {"SaveKey", "SaveCoin", "SaveSkisUnlock", "RegisterKey"};

// A payment and its grant: 5 keys left after paying, 1000 coins granted.
void PayKeysForCoins() {
    const SaveLoadData::Batch batch;
    Modules::totalKey = 5;
    Modules::SaveKey();
    Modules::totalCoin = 1000;
    Modules::SaveCoin();
}

// A purchase: 300 of the coins for board "003".
void BuyBoard() {
    const SaveLoadData::Batch batch;
    Modules::totalCoin = 700;
    Modules::SaveCoin();
    Modules::AddNewSkis("003");
}

// What reached the store after `landed` of the two batches.
Snapshot AfterBatches(int landed) {
    switch (landed) {
        case 0: return {};
        case 1: return {{"SaveKey", "5"}, {"SaveCoin", "1000"}, {"RegisterKey", R"({"keys":["Keys","Coins"]})"}};
        default:
            return {{"SaveKey", "5"}, {"SaveCoin", "700"}, {"SaveSkisUnlock", "001;003"},
                    {"RegisterKey", R"({"keys":["Keys","Coins","Skiss"]})"}};
    }
}

class SaveBatchTest : public test::GameTest {
protected:
    void SetUp() override { sandbox.World().CreateObject("CloudSave").AddComponent<ServerSaveData>(); }

    // Counts the commits of the sandbox's store from now on.
    void CountCommits() {
        engine::PreferenceStoreTestAccess::SetAfterCommit(sandbox.Store(), [this] { ++commits; });
    }

    // The stored values of the batch keys; each present one must have its matching copy.
    Snapshot Stored() {
        Snapshot out;
        for (const std::string key : kBatchKeys) {
            if (!sandbox.Store().HasKey(key)) {
                EXPECT_FALSE(sandbox.Store().HasKey(key + "mh")) << key << ": a copy without its value";
                continue;
            }
            out[key] = sandbox.Store().GetString(key);
            EXPECT_EQ(SaveLoadData::LoadData(key, true), out[key]) << key << ": its copy does not match";
        }
        return out;
    }

    int commits = 0;
};

TEST_F(SaveBatchTest, ABatchCommitsOnceWhenItEndsAndReadsInsideSeeItsWrites) {
    engine::GameObject& topRoot = sandbox.World().CreateObject("ContainTopMenu");
    auto& top = sandbox.World().CreateObject("ContainTopMenuCamera", &topRoot.transform()).AddComponent<TopMenuPannel>();
    Modules::containTopMenu = &topRoot;
    CountCommits();
    {
        const SaveLoadData::Batch batch;
        EXPECT_TRUE(SaveLoadData::InBatch());
        Modules::totalCoin = 1000;
        Modules::SaveCoin();
        SaveLoadData::SaveData("Plain", "p", false);
        EXPECT_EQ(top.currentCoin, 1000) << "the top bar shows the balance at once";
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1000");
        EXPECT_EQ(SaveLoadData::LoadData("Plain", false), "p");
        EXPECT_EQ(commits, 0);
        EXPECT_FALSE(sandbox.Store().HasKey("SaveCoin"));
        EXPECT_FALSE(sandbox.Store().HasKey("RegisterKey"));
    }
    EXPECT_FALSE(SaveLoadData::InBatch());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(sandbox.Store().GetString("Plain"), "p");
    sandbox.ReopenStore();
    EXPECT_EQ(Stored(), (Snapshot{{"SaveCoin", "1000"}, {"RegisterKey", R"({"keys":["Coins"]})"}}));
}

TEST_F(SaveBatchTest, NestedBatchesJoinTheOutermostAndAnEarlyReturnStillCommits) {
    CountCommits();
    {
        const SaveLoadData::Batch outer;
        PayKeysForCoins();  // a batch of its own, inside this one
        EXPECT_EQ(commits, 0);
        BuyBoard();
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "700") << "the latest write of a key wins";
        EXPECT_EQ(commits, 0);
    }
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Stored(), AfterBatches(2));

    // A scope left early (a refused purchase) commits what it saved before leaving.
    const auto refundThenStop = [](bool stop) {
        const SaveLoadData::Batch batch;
        SaveLoadData::SaveData("SaveCoin", "1000", true);
        if (stop) return;
        SaveLoadData::SaveData("SaveCoin", "0", true);
    };
    refundThenStop(true);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(sandbox.Store().GetString("SaveCoin"), "1000");
}

TEST_F(SaveBatchTest, ADeleteInsideABatchLandsAtOnceAndDropsWhatWasHeldForItsKeys) {
    SaveLoadData::SaveData("SaveIndexRunTerrain", "4", true);
    {
        const SaveLoadData::Batch batch;
        SaveLoadData::SaveData("SaveIndexRunTerrain", "9", true);
        SaveLoadData::SaveData("SaveCoin", "10", true);
        SaveLoadData::DeleteVar("SaveIndexRunTerrain");
        EXPECT_FALSE(sandbox.Store().HasKey("SaveIndexRunTerrain"));
        EXPECT_EQ(SaveLoadData::LoadData("SaveIndexRunTerrain", true), "");
    }
    EXPECT_FALSE(sandbox.Store().HasKey("SaveIndexRunTerrain"));
    EXPECT_FALSE(sandbox.Store().HasKey("SaveIndexRunTerrainmh"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "10");
}

// A body of two batches, killed right after each of its commits in turn (and once more, when it
// finishes first): on the next launch each batch is whole or absent, and every copy matches.
TEST_F(SaveBatchTest, AKillAfterAnyCommitLeavesEachBatchWholeOrAbsent) {
    for (int commit = 1;; ++commit) {
        sandbox.Store().DeleteAll();
        const test::ChildEnd end = sandbox.RunKilledAfterCommit(commit, [] {
            PayKeysForCoins();
            BuyBoard();
        });
        ASSERT_NE(end, test::ChildEnd::Failed);
        const int landed = end == test::ChildEnd::BodyFinished ? 2 : commit;
        EXPECT_EQ(Stored(), AfterBatches(landed)) << "killed after commit " << commit;
        if (end == test::ChildEnd::BodyFinished) {
            EXPECT_EQ(commit, 3) << "one commit per batch";
            break;
        }
        ASSERT_LE(commit, 2) << "more commits than batches";
    }
}

}  // namespace
}  // namespace qv
