#pragma once
// The statistics a backend keeps, as data (assets/backend/statistics.json):
//
//     {"statistics": [{"name": "QuilRunner", "reset": "month"}, {"name": "QuilRunnerGlobal", "reset": "never"}]}
//
// A "month" statistic starts a new version at 00:00 UTC on the 1st of every month.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::clients {

struct StatisticDefinition final {
    enum class Reset { Never, Month };
    std::string name;
    Reset reset = Reset::Never;
};

class BackendStatistics final {
public:
    BackendStatistics() = delete;

    // None, with `why` set, when the text is not a list of well-formed, distinct definitions.
    static std::optional<std::vector<StatisticDefinition>> Parse(std::string_view json, std::string& why);
    static std::optional<std::vector<StatisticDefinition>> Load(const std::filesystem::path& file, std::string& why);

    // The first reset after `utcMs` (none for a statistic that never resets).
    static std::optional<std::int64_t> NextResetAfter(StatisticDefinition::Reset reset, std::int64_t utcMs);
    // An ISO 8601 UTC form of a stamp, "2027-01-01T00:00:00Z"; and back (none when malformed).
    static std::string IsoOfUtcMs(std::int64_t utcMs);
    static std::optional<std::int64_t> UtcMsOfIso(std::string_view text);
};

}  // namespace qv::clients
