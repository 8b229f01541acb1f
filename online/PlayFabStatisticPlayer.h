#pragma once
// One leaderboard entry as the backend gives it.

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct PlayFabStatisticPlayer final {
    std::string DisplayName;
    std::string PlayFabId;
    int Value = 0;     // the score
    int Position = 0;  // the place on the board, from 1
    std::string AvatarUrl;
    std::string CountryCode;

    QV_JSON_FIELDS(PlayFabStatisticPlayer, DisplayName, PlayFabId, Value, Position, AvatarUrl, CountryCode)
};

}  // namespace qv
