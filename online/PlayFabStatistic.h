#pragma once
// One board answer from the backend, as every board screen and board cache works with it.

#include "engine/json/JsonRecord.h"
#include "online/PlayFabStatisticPlayer.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct PlayFabStatistic final {
    using DateTime = std::chrono::system_clock::time_point;

    std::string StatisticName;  // filled in by the wrapper, not by the backend
    // Not part of the JSON form: a record read back from a cache has the dates of a new one.
    std::optional<DateTime> NextResetDateTime = DateTime::min();  // none when the backend gives none
    std::optional<DateTime> UpdatedDateTime = DateTime::min();    // local time of the conversion
    std::vector<PlayFabStatisticPlayer> StatisticPlayers;         // in ascending position
    int Version = 0;  // the statistic version the board shows (the season number, from 0)

    QV_JSON_FIELDS(PlayFabStatistic, StatisticName, StatisticPlayers, Version)
};

}  // namespace qv
