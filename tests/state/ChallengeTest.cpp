/*
 * Puts semicolon-separated texts into the static fields of Modules, calls the reset that parses
 * them, and compares the counters, letters and bonus that come out. The last test reads its
 * letters from the saved profile instead.
 */
#include "state/Modules.h"

#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

class ChallengeTest : public test::GameTest {};

using Letters = std::vector<std::string>;

// The third and fourth fields give the item index and total, here 2 and 5, and the fifth and sixth
// the bonus index and total, 2 and 1.
TEST_F(ChallengeTest, TheDefaultMissionTextGivesItsCounters) {
    Modules::dataMissionsUse = "5;5;2;5;2;1";
    Modules::runItemMissions = 4;
    Modules::ResetMissions();
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 5);
    EXPECT_EQ(Modules::indexBonusMissions, 2);
    EXPECT_EQ(Modules::totalBonusMissions, 1);
    EXPECT_EQ(Modules::runItemMissions, 0);  // every run counts from nothing
}

// The word is the third field, and its two Ls must stay two entries.
TEST_F(ChallengeTest, TheChallengeWordGivesOneLetterPerCharacterRepeatsIncluded) {
    Modules::dataChallengeUse = "HELLO;HELLO;HELLO;HELLO;H,E,L,L,O";
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::listTextRequire, (Letters{"H", "E", "L", "L", "O"}));
}

// The fourth field is the bonus index and the fifth the range of the draw, so 100,500 yields 100
// to 499.
TEST_F(ChallengeTest, TheChallengeBonusIsDrawnFromLeastUpToButExcludingMost) {
    Modules::dataChallengeUse = "x;x;RUN;3;100,500";
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        Modules::ResetChallenge();
        ASSERT_GE(Modules::totalBonusChallenge, 100);
        ASSERT_LT(Modules::totalBonusChallenge, 500);
        seen.insert(Modules::totalBonusChallenge);
    }
    EXPECT_GT(seen.size(), 1u);  // a draw, not a fixed value
    EXPECT_EQ(Modules::indexBonusChallenge, 3);
    EXPECT_EQ(Modules::listTextRequire, (Letters{"R", "U", "N"}));

    Modules::dataChallengeUse = "x;x;RUN;3;200,200";  // nothing to draw from: the least
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, 200);
}

TEST_F(ChallengeTest, EmptyTextsLeaveTheCountersAsTheyWere) {
    Modules::listTextRequire = {"A"};
    Modules::totalItemMissions = 9;
    Modules::runItemMissions = 3;
    Modules::dataChallengeUse.clear();
    Modules::dataMissionsUse.clear();
    Modules::ResetChallenge();
    Modules::ResetMissions();
    EXPECT_EQ(Modules::listTextRequire, Letters{"A"});
    EXPECT_EQ(Modules::totalItemMissions, 9);
    EXPECT_EQ(Modules::runItemMissions, 3);
}

// A text that is present but short differs from an empty one: missing fields overwrite the old
// values with zero or an empty list.
TEST_F(ChallengeTest, ATruncatedTextFillsWhatItHasAndZeroesTheRest) {
    Modules::dataMissionsUse = "5;5;4";
    Modules::ResetMissions();
    EXPECT_EQ(Modules::indexItemMissions, 4);
    EXPECT_EQ(Modules::totalItemMissions, 0);
    Modules::dataChallengeUse = "x;x";
    Modules::ResetChallenge();
    EXPECT_TRUE(Modules::listTextRequire.empty());
}

// Each character of the saved text becomes one entry, and a missing key empties the list.
TEST_F(ChallengeTest, CollectedLettersComeFromTheProfileInOrder) {
    SaveLoadData::SaveData("SaveCollectLetter", "HEL", true);
    Modules::InitCollectLetter();
    EXPECT_EQ(Modules::listTextColect, (Letters{"H", "E", "L"}));
    SaveLoadData::DeleteVar("SaveCollectLetter");
    Modules::InitCollectLetter();
    EXPECT_TRUE(Modules::listTextColect.empty());
}

}  // namespace
}  // namespace qv
