// The look strings of other players: what each part reads as, and what a damaged one falls back to.
#include "online/PlayFabStatisticPlayer.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using Parts = std::vector<std::string>;

TEST(DecodePlayerDataTest, EachPartReadsAsItsIdOrTakesTheDefaultLook) {
    const struct {
        const char* data;
        Parts parts;
        bool logged;
    } cases[] = {
            {"", {"50001", "50008", "30001", "001"}, false},                   // no look chosen
            {"50003;50010;30004;005", {"50003", "50010", "30004", "005"}, false},
            {"50008;50001;005;002", {"50008", "50001", "30005", "002"}, false},  // old cloth code; board kept
            {"50003;50010", {"50003", "50010", "30001", "001"}, true},           // parts missing
            {"head;;30002;003", {"50001", "50008", "30002", "003"}, true},       // not numbers
            {"2147483648;-1;30002x;", {"50001", "-1", "30001", "001"}, true},    // beyond int; not whole
            {"50003;50010;30004;005;extra", {"50003", "50010", "30004", "005"}, true},
    };
    for (const auto& c : cases) {
        engine::log::Capture log;
        EXPECT_EQ(Modules::DecodePlayerData(c.data), c.parts) << c.data;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.data;
    }
}

TEST(DecodePlayerDataTest, PassPlayersAreTakenFromTheFrontUntilNoneIsLeft) {
    Modules::passRankScores = {{"A", "", 10, 0, "", ""}, {"B", "", 20, 0, "", ""}};
    Modules::GetOnePassPlayer();
    ASSERT_TRUE(Modules::currentPassPlayer);
    EXPECT_EQ(Modules::currentPassPlayer->DisplayName, "A");
    Modules::GetOnePassPlayer();
    EXPECT_EQ(Modules::currentPassPlayer->DisplayName, "B");
    Modules::GetOnePassPlayer();
    EXPECT_FALSE(Modules::currentPassPlayer);
    Modules::SetPassPlayerInfo();  // nothing to show: no scene needed
    Modules::passRankScores.clear();
}

}  // namespace
}  // namespace qv
