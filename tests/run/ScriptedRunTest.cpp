// A whole run played as a player plays it, in the main scene on the authored track: steered by timed
// swipes, one crash revived for a key from the revive box, a second crash declined, and the result
// page. The run's own counters (coins, score, keys, the bag) are held against what the driver
// counted by itself, and the same seed plays the same run again.
#include "tests/support/game/ScriptedRun.h"

#include "state/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

constexpr std::uint64_t kSeed = 1;
constexpr int kEventItem = 20008;  // Modules::activeItemId
constexpr std::int64_t kNoonUtc = 1773144000000;  // 2026-03-10 12:00 UTC, inside the 10:00-15:00 event window

// The starting profile: 1,200 coins, 3 keys, 1 hoverboard, no head starts or score boosters, every
// power-up at upgrade level 2, a best score of 100, the first-run bonus already had (a declined box
// goes straight to the result), the tutorial done. The track starts with the start hall at code
// position 8 of the city, so the seeded row is A10 A11 A12 A13 A14 and then A01 A02 on.
RunProfile Profile() {
    RunProfile profile;
    profile.coins = 1200;
    profile.keys = 3;
    profile.boards = 1;
    profile.headStarts = 0;
    profile.scoreBoosters = 0;
    profile.upgradeLevel = 2;
    profile.bestScore = 100.0f;
    profile.bonusFirst = 1;
    profile.indexTypeTerrain = 0;
    profile.indexRunTerrain = 8;
    profile.wallClockUtcMs = kNoonUtc;
    return profile;
}

// The script, in seconds from the run start and then from the revive. The track scrolls about 28
// units a second at the start; the places are those of the seeded row.
std::vector<ScriptPhase> Script() {
    using C = HeroCommand;
    const ScriptPhase toTheFirstCrash = {
        // To the left lane for the event item of A10 (left lane, 50 ahead), keeping out of the centre
        // lane's bonus-road pickup; the second swipe of the same touch comes while the lane change
        // runs and, not being the touch's first, is dropped instead of buffered.
        {0.50, C::left, true},
        {0.54, C::left, false},
        // Back to the centre for A11, jump its low barrier (105 ahead), run through A12's centre
        // coins and key, then run into A13's low barrier (190 ahead) without jumping: a front hit.
        {2.75, C::right, true},
        {3.45, C::up, true},
    };
    const ScriptPhase afterTheRevive = {
        // The board (a double tap), then on through A01's centre coins and to the right lane past its
        // low barrier and before its magnet, for its right-lane coins and A02's key. A01's next copy
        // has a low barrier in that lane (214 ahead of the revive point): the board breaks on it
        // instead of the hero. The hero runs on in the right lane, takes A03's jetpack, flies, lands
        // and runs into the next obstacle of the lane: the second crash.
        {0.50, C::skis, true},
        {4.05, C::right, true},
    };
    return {toTheFirstCrash, afterTheRevive};
}

BoxAnswer ReviveOnceThenDecline(const int box) { return box == 0 ? BoxAnswer::keyRevive : BoxAnswer::decline; }

// What two runs of the same seed must share.
struct Summary {
    int coins = 0;
    float score = 0.0f;
    int keys = 0;
    int eventItems = 0;
    long steps = 0;
    std::vector<double> crashTimes;
    bool operator==(const Summary&) const = default;
};

Summary Summarise(const RunRecord& record) {
    Summary summary;
    summary.coins = Modules::coinPlayer;
    summary.score = Modules::scorePlayer;
    summary.keys = Modules::totalKey;
    summary.eventItems = Modules::GetEveryItemCount(kEventItem);
    summary.steps = record.steps;
    for (const CrashRecord& crash : record.crashes) summary.crashTimes.push_back(crash.at);
    return summary;
}

std::filesystem::path Assets() { return std::filesystem::path(QV_SOURCE_DIR) / "assets"; }

TEST(ScriptedRunTest, AWholeRunWithAKeyReviveAddsUpAndEndsOnTheHighScorePage) {
    Summary first;
    {
        ScriptedRun run(Assets(), kSeed, Profile());
        ASSERT_TRUE(run.ready()) << run.problem();
        const int eventItemsBefore = Modules::GetEveryItemCount(kEventItem);

        const RunRecord record = run.Play(Script(), ReviveOnceThenDecline, 60.0);

        // Two crashes, the first revived for a key, the second declined; the first a head-on hit on
        // A13's low barrier. The board's break in between was no crash.
        ASSERT_EQ(record.end, RunEnd::declined);
        ASSERT_EQ(record.crashes.size(), 2u);
        EXPECT_EQ(record.boxesOpened, 2);
        EXPECT_EQ(record.keyRevives, 1);
        EXPECT_EQ(record.crashes[0].statusHero, StatusHero::fallA);
        EXPECT_EQ(record.crashes[0].dieType, TypeFalling::front);
        // Without the board the hero would crash on A01's barrier 8.4 s after the first crash (its
        // revive box opens 1 s after the crash, the barrier is reached 7.4 s after the revive).
        EXPECT_GT(record.crashes[1].at - record.crashes[0].at, 10.0);
        EXPECT_EQ(Modules::totalSkis, Profile().boards - 1);
        EXPECT_FALSE(Modules::useSkis);
        EXPECT_GE(record.obstaclesPassed, 1);  // A11's barrier, jumped, and what the jetpack flew over

        // Coins: every coin of the run came through the hero's trigger (no magnet was worn, no gold
        // bag lies on the city track), so the run's coins are the coin pickups the driver saw hidden.
        EXPECT_EQ(record.Taken(TypeItems::magnet), 0);
        EXPECT_GT(Modules::coinPlayer, 0);
        EXPECT_EQ(Modules::coinPlayer, record.Taken(TypeItems::coin));

        // Score: the scrolled distance x pointBySpeed 1 x multiplier 1 (no score multiplier taken),
        // summed in floats by the track over some 1,600 steps: within 0.1 %.
        ASSERT_EQ(record.Taken(TypeItems::xpoint), 0);
        EXPECT_EQ(Modules::xPointPlayer, 1);
        EXPECT_GT(Modules::scorePlayer, 0.0f);
        EXPECT_NEAR(Modules::scorePlayer, record.expectedScore, 1e-3 * record.expectedScore);
        EXPECT_NEAR(Modules::scorePlayer, record.distance * run.Terrain().pointBySpeed, 1e-3 * record.distance);

        // Keys: 3 owned plus those picked up, less the 1 of the first revive.
        EXPECT_GE(record.Taken(TypeItems::key), 1);
        EXPECT_EQ(Modules::totalKey, Profile().keys + record.Taken(TypeItems::key) - 1);
        EXPECT_EQ(Modules::timeSaveMe, 1);  // the next revive would cost 2

        // The event window is open, so every "missions" pickup went into the bag as an event item.
        EXPECT_GE(record.Taken(TypeItems::missions), 1);
        EXPECT_EQ(Modules::GetEveryItemCount(kEventItem), eventItemsBefore + record.Taken(TypeItems::missions));

        // The score beats the best of 100: the new-high-score page, and the best score kept.
        ASSERT_GT(Modules::scorePlayer, Profile().bestScore);
        EXPECT_TRUE(Modules::containHighScore->activeSelf());
        EXPECT_FALSE(Modules::containGameOver->activeSelf());
        EXPECT_FALSE(Modules::containMainGame->activeSelf());
        EXPECT_FLOAT_EQ(Modules::totalScore, Modules::scorePlayer);
        EXPECT_TRUE(run.Sandbox().Store().HasKey("SaveScore"));

        first = Summarise(record);
    }
    ScriptedRun again(Assets(), kSeed, Profile());
    ASSERT_TRUE(again.ready()) << again.problem();
    const Summary second = Summarise(again.Play(Script(), ReviveOnceThenDecline, 60.0));
    EXPECT_TRUE(first == second) << "coins " << first.coins << " / " << second.coins << ", score " << first.score
                                 << " / " << second.score << ", steps " << first.steps << " / " << second.steps;
}

}  // namespace
