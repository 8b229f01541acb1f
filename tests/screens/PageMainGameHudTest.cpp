// The players a run passes, in the real main scene: the list built at the run start, its ranked
// board cache whole and damaged, the next-player plate over a bot, a board player and a damaged
// look, the plate passing the list in order, and the not-enough-keys texts.
#include "online/PlayFabStatistic.h"
#include "screens/MessageBuyKeys.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/run/RunFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

using M = Modules;

PlayFabStatisticPlayer Entry(const std::string& name, int value, const std::string& avatar = "") {
    PlayFabStatisticPlayer p;
    p.DisplayName = name;
    p.Value = value;
    p.AvatarUrl = avatar;
    return p;
}

std::vector<int> Values(const std::vector<PlayFabStatisticPlayer>& list) {
    std::vector<int> values;
    for (const auto& p : list) values.push_back(p.Value);
    return values;
}

bool IsBotName(const std::string& name) {
    const auto& names = AllLanguages::Table().names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

class PageMainGameHudTest : public test::RunTest {
protected:
    void SetUp() override {
        // The bots' names come from the language file, which the start-up loads.
        AllLanguages::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets", Modules::coinBonusInvite);
        RunTest::SetUp();
        M::currentUseHeadIconId = 50001;  // the starting profile's look
        M::currentUseFrameIconId = 50008;
    }
    engine::GameObject& Plate() { return *M::panelHighScoreNow; }
    std::string PlateName() { return Plate().transform().Find("name")->gameObject().GetComponent<engine::Text>()->text; }
    std::string HeadSprite() { return Plate().transform().Find("head")->gameObject().GetComponent<engine::Image>()->sprite.name; }
    std::string FrameSprite() {
        return M::GetChildGameObject(Plate(), "frame")->GetComponent<engine::Image>()->sprite.name;
    }
};

// The unsorted all-time board the normal runs read from.
const std::vector<PlayFabStatisticPlayer> kBoard = {Entry("a", 1500), Entry("b", 12000), Entry("c", 2001),
                                                     Entry("d", 2000), Entry("e", 10001), Entry("f", 9000)};

TEST_F(PageMainGameHudTest, TheListHoldsTwoBotsTheOwnEntryFromABaseOf2000AndTheBoardAboveIt) {
    M::globalRankScores = kBoard;
    M::myName = "Me";
    const struct {
        float best;
        std::vector<int> fromThird;  // the values after the two bots
    } cases[] = {
            {1999.0f, {2001, 9000, 10001, 12000}},         // no own entry; board players above 2000 only
            {2000.0f, {2000, 2001, 9000, 10001, 12000}},   // own entry 2000, then above 2000
            {10000.0f, {10000, 10001, 12000}},             // own entry, then above the base
    };
    for (const auto& c : cases) {
        M::totalScore = c.best;
        Page().SetPassScoreList(GameType::Normal);
        const auto& list = M::passRankScores;
        ASSERT_EQ(list.size(), 2 + c.fromThird.size()) << c.best;
        EXPECT_TRUE(IsBotName(list[0].DisplayName) && IsBotName(list[1].DisplayName)) << c.best;
        EXPECT_TRUE(list[0].AvatarUrl.empty() && list[1].AvatarUrl.empty());
        if (c.best < 2000.0f) {
            EXPECT_GE(list[0].Value, 400);
            EXPECT_LE(list[0].Value, 499);
            EXPECT_GE(list[1].Value, 800);
            EXPECT_LE(list[1].Value, 1999);
        } else {
            const int base = static_cast<int>(c.best);
            EXPECT_EQ(list[0].Value, base / 4);
            EXPECT_EQ(list[1].Value, base / 2);
            EXPECT_EQ(list[2].DisplayName, "Me");
            EXPECT_EQ(list[2].AvatarUrl, "50001;50008;30001;001");  // the default look in use
        }
        const std::vector<int> values = Values(list);
        EXPECT_EQ(std::vector<int>(values.begin() + 2, values.end()), c.fromThird) << c.best;
    }
}

TEST_F(PageMainGameHudTest, ARankedRunWithoutASeasonBoardTakesTheTwoLowestOfTheCache) {
    M::CurrentSeasonTotalScore = 3000;
    PlayFabStatistic cached;
    cached.StatisticPlayers = {Entry("x", 9000), Entry("y", 2500), Entry("z", 4000), Entry("w", 3500)};
    SaveLoadData::SaveData("rankList", engine::json::ToJson(cached), true);
    Page().SetPassScoreList(GameType::Rank);
    EXPECT_EQ(Values(M::passRankScores), (std::vector<int>{750, 1500, 3000, 3500, 4000}));

    // With the season board in memory every qualifying entry counts.
    M::seasonRankScores = cached.StatisticPlayers;
    Page().SetPassScoreList(GameType::Rank);
    EXPECT_EQ(Values(M::passRankScores), (std::vector<int>{750, 1500, 3000, 3500, 4000, 9000}));
}

TEST_F(PageMainGameHudTest, ADamagedCacheIsLoggedAndReadAsNoBoard) {
    M::CurrentSeasonTotalScore = 3000;
    SaveLoadData::SaveData("rankList", "{\"StatisticPlayers\": [{\"Value\": 5000", true);
    engine::log::Capture log;
    Page().SetPassScoreList(GameType::Rank);
    EXPECT_EQ(Values(M::passRankScores), (std::vector<int>{750, 1500, 3000}));
    EXPECT_TRUE(log.Contains("rankList")) << "the damaged cache is named in the log";
}

TEST_F(PageMainGameHudTest, ThePlateShowsABotABoardPlayerAndADefaultLookForADamagedOne) {
    StartRun();
    ASSERT_TRUE(Plate().activeSelf());
    const struct {
        PlayFabStatisticPlayer player;
        std::string head, frame;
        bool logged;
    } cases[] = {
            {Entry("Stella", 1200), "head_30001", "frame_50008", false},                    // a bot: no look
            {Entry("Rita", 5000, "50003;50010;30002;003"), "head_30003", "frame_50010", false},  // a board player
            {Entry("Odd", 5000, "50003;x9;;"), "head_30003", "frame_50008", true},          // a part that is no id
            {Entry("Far", 5000, "59999;50009;30001;001"), "head_30001", "frame_50009", true},  // a head without a row
            {Entry("Huge", 5000, "99999999999;50009"), "head_30001", "frame_50009", true},  // too big, and too short
    };
    for (const auto& c : cases) {
        engine::log::Capture log;
        M::scorePlayer = 1234.4f;
        M::currentPassPlayer = c.player;
        M::SetPassPlayerInfo();
        EXPECT_EQ(PlateName(), c.player.DisplayName);
        EXPECT_EQ(HeadSprite(), c.head) << c.player.AvatarUrl;
        EXPECT_EQ(FrameSprite(), c.frame) << c.player.AvatarUrl;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.player.AvatarUrl;
    }
    // Points still needed: 5000 - 1234.4 rounds to 3766, with thousands separators.
    EXPECT_EQ(M::textHighScore->text, "3,766");
    M::scorePlayer = 6000.0f;
    M::SetPassPlayerInfo();
    EXPECT_EQ(M::textHighScore->text, "0") << "never negative";
}

TEST_F(PageMainGameHudTest, ThePlatePassesTheListInOrderThenStaysOut) {
    M::globalRankScores = {Entry("Rita", 2600, "50002;50009;30002;002")};
    M::totalScore = 0.0f;
    StartRun();  // two bots and Rita
    ASSERT_TRUE(M::currentPassPlayer);
    std::vector<std::string> passed;
    for (int guard = 0; guard < 6 && M::currentPassPlayer; ++guard) {
        passed.push_back(M::currentPassPlayer->DisplayName);
        EXPECT_EQ(PlateName(), M::currentPassPlayer->DisplayName);
        M::scorePlayer = static_cast<float>(M::currentPassPlayer->Value);  // reached
        StepPhysics(1);
        EXPECT_FALSE(M::beIdle);
        StepSeconds(0.7);  // out (0.3 s), the next one in (0.3 s)
    }
    ASSERT_EQ(passed.size(), 3u);
    EXPECT_TRUE(IsBotName(passed[0]) && IsBotName(passed[1]));
    EXPECT_EQ(passed[2], "Rita");
    EXPECT_FALSE(M::currentPassPlayer);
    EXPECT_EQ(Page().highScoreAni->currentStateName(), "Out");
    EXPECT_FLOAT_EQ(Plate().GetComponent<engine::CanvasGroup>()->alpha, 0.0f) << "the plate stays out";
}

TEST_F(PageMainGameHudTest, TheNotEnoughKeysBoxShowsTheKeysNeededAndHeld) {
    StartRun();
    M::totalKey = 3;
    M::timeSaveMe = 2;  // the third revive costs 2^2 keys
    M::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->StartShowMessage();
    EXPECT_EQ(Page().textNeedKeys->text, AllLanguages::Text("playKeyNeed", M::indexLanguage) + " 4");
    EXPECT_EQ(Page().textTotalKeySave->text, "3");
}

TEST_F(PageMainGameHudTest, TheHoverboardBadgeComesInWithBoardsAndLeavesWithTheLast) {
    engine::GameObject& badge = Page().textUseSKis->transform().parent()->gameObject();
    auto* animator = badge.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    M::totalSkis = 1;
    StartRun();
    StepSeconds(0.3);
    EXPECT_EQ(animator->currentStateName(), "SkisBadgeShown");
    EXPECT_EQ(Page().textUseSKis->text, "1");

    Page().OnClickUseSkis();
    EXPECT_EQ(M::totalSkis, 0);
    EXPECT_TRUE(M::useSkis);
    EXPECT_EQ(Page().textUseSKis->text, "0");
    StepSeconds(0.3);
    EXPECT_EQ(animator->currentStateName(), "Out");
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 0.0f) << "gone from the screen";
}

}  // namespace
}  // namespace qv
