#pragma once
// One statistic value to write with PlayFabManager::ClientUpdateStatistic.

#include <cstdint>
#include <string>

namespace qv {

struct PlayFabStatisticInfo final {
    std::string StatisticName;
    std::int32_t Value = 0;
    // Never sent: a write always lands in the statistic's current version.
    std::uint32_t Version = 0;
};

}  // namespace qv
