/*
 * Reads statistic definitions from JSON and does the calendar work for their resets. Load hands a
 * file's text to Parse, which refuses the whole list at the first bad entry. The time functions
 * convert between UTC stamps and dates through the wall clock's calendar functions.
 */
#include "clients/backend/BackendStatistics.h"

#include "engine/core/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace qv::clients {

std::optional<std::vector<StatisticDefinition>> BackendStatistics::Parse(std::string_view json, std::string& why) {
    // With exceptions turned off, malformed text gives a discarded value, so that test comes
    // first; the key is looked up only after contains has found it.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("statistics") ||
        !document["statistics"].is_array()) {
        why = "not an object with a \"statistics\" list";
        return std::nullopt;
    }
    std::vector<StatisticDefinition> definitions;
    std::set<std::string> seen;
    for (const auto& entry : document["statistics"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("reset") ||
            !entry["reset"].is_string()) {
            why = "an entry without a text \"name\" and \"reset\"";
            return std::nullopt;
        }
        // The reset keeps its default, Never, unless "month" replaces it below; any text but these
        // two is refused.
        StatisticDefinition definition{.name = entry["name"].get<std::string>()};
        const auto reset = entry["reset"].get<std::string>();
        if (reset == "month") {
            definition.reset = StatisticDefinition::Reset::Month;
        } else if (reset != "never") {
            why = "unknown reset \"" + reset + "\"";
            return std::nullopt;
        }
        if (definition.name.empty() || !seen.insert(definition.name).second) {
            why = "an empty or repeated statistic name";
            return std::nullopt;
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

std::optional<std::vector<StatisticDefinition>> BackendStatistics::Load(const std::filesystem::path& file,
                                                                         std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    // An empty file leaves the text empty, which Parse then refuses as malformed.
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), why);
}

std::optional<std::int64_t> BackendStatistics::NextResetAfter(StatisticDefinition::Reset reset, std::int64_t utcMs) {
    if (reset == StatisticDefinition::Reset::Never) return std::nullopt;
    // The wall clock's calendar arithmetic is zone-free, so it serves UTC stamps as they are.
    const engine::LocalDate date = engine::WallClock::DateOfLocalStamp(utcMs);
    // December wraps to January of the next year: a stamp in December 2027 gives 1 January 2028. A
    // stamp exactly on a reset gives the following month, so the answer lies after utcMs.
    const int month = date.month == 12 ? 1 : date.month + 1;
    const int year = date.month == 12 ? date.year + 1 : date.year;
    return engine::WallClock::LocalStampOfDate(year, month, 1);
}

std::string BackendStatistics::IsoOfUtcMs(std::int64_t utcMs) {
    const engine::LocalDate d = engine::WallClock::DateOfLocalStamp(utcMs);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year, d.month, d.day, d.hour, d.minute,
                  d.second, d.millisecond);
    return text;
}

std::optional<std::int64_t> BackendStatistics::UtcMsOfIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char zone = 0;
    // All eight conversions must succeed, so the milliseconds are required: a text that ends its
    // seconds with "Z" stops at six and gives none. A second of 60 is let through.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &year, &month, &day, &hour, &minute, &second,
                    &millisecond, &zone) != 8 ||
        zone != 'Z' || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    return engine::WallClock::LocalStampOfDate(year, month, day, hour, minute, second, millisecond);
}

}  // namespace qv::clients
