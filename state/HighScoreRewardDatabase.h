/*
 * Wraps the reward bands in one struct for each object level of the file, down to the vector of
 * rows.
 */
#pragma once
// The file form of the highscorereward table: {"highscorereward": {"HighScoreReward": {"HighScoreRewardInfo": [rows]}}}.

#include "state/HighScoreRewardData.h"

#include "engine/json/JsonRecord.h"

#include <vector>

namespace qv {

struct HighScoreRewardDatabase final {
    struct HighScoreRewardDatabaseInner final {
        struct HighScoreRewardDatabaseTable final {
            std::vector<HighScoreRewardData> HighScoreRewardInfo;

            // Only the rows are listed at this level. The two outer levels list their one nested
            // struct, whose member name differs from the level above just in its capitals.
            QV_JSON_FIELDS(HighScoreRewardDatabaseTable, HighScoreRewardInfo)
        };
        HighScoreRewardDatabaseTable HighScoreReward;
        QV_JSON_FIELDS(HighScoreRewardDatabaseInner, HighScoreReward)
    };
    HighScoreRewardDatabaseInner highscorereward;
    QV_JSON_FIELDS(HighScoreRewardDatabase, highscorereward)
};

using HighScoreRewardDatabaseTable = HighScoreRewardDatabase::HighScoreRewardDatabaseInner::HighScoreRewardDatabaseTable;

}  // namespace qv
