#include "online/PlayFabStatistic.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The board caches keep only name, entries and version; a board read back has the dates of a
// new record, and its entries keep their order.
TEST(PlayFabStatisticTest, JsonFormKeepsEntriesAndVersionButNotTheDates) {
    PlayFabStatistic board;
    board.StatisticName = "Season";
    board.Version = 3;
    board.UpdatedDateTime = std::chrono::system_clock::now();
    board.NextResetDateTime.reset();
    board.StatisticPlayers = {{"Ann", "A1", 900, 1, "50001;50008;30001;0", "US"},
                              {"Bob", "B2", 400, 2, "", ""}};

    const std::string text = engine::json::ToJson(board);
    EXPECT_EQ(text.find("DateTime"), std::string::npos);

    const auto back = engine::json::FromJson<PlayFabStatistic>(text, "rankList");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->StatisticName, "Season");
    EXPECT_EQ(back->Version, 3);
    ASSERT_EQ(back->StatisticPlayers.size(), 2u);
    EXPECT_EQ(back->StatisticPlayers[0].PlayFabId, "A1");
    EXPECT_EQ(back->StatisticPlayers[1].Position, 2);
    EXPECT_EQ(back->UpdatedDateTime, PlayFabStatistic::DateTime::min());
    EXPECT_EQ(back->NextResetDateTime, PlayFabStatistic::DateTime::min());
}

}  // namespace
}  // namespace qv
