/*
 * Serves the offer string for the current UTC day from JSON that stays cached between requests.
 * Each answer holds the mutex while it compares the file's time and size with the cached ones,
 * parses again if either differs, then picks an entry and checks its shape.
 */
#include "server/OfferBook.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qv::server {
namespace {

// The stamp is passed on with no zone offset added, so the date changes at UTC midnight wherever
// the server runs.
std::string DayOf(std::int64_t utcMs) {
    const engine::LocalDate date = engine::WallClock::DateOfLocalStamp(utcMs);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

OfferBook::OfferBook(std::optional<std::filesystem::path> offerFile, const ServerClock& serverClock)
    : file(std::move(offerFile)), clock(serverClock) {}

// Needs `file` to be set and the mutex held; Answer sees to both before calling.
void OfferBook::Reload() {
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(*file, error);
    if (error) {
        if (loadedStamp || offers.is_null()) engine::log::Warn("offers file {} cannot be read", file->string());
        loadedStamp.reset();
        offers = nullptr;
        return;
    }
    const auto size = std::filesystem::file_size(*file, error);
    // A malformed file keeps its stamp too, so it is parsed and reported once, not on each
    // request, until its time or size changes.
    if (loadedStamp && *loadedStamp == stamp && loadedSize == size) return;
    loadedStamp = stamp;
    loadedSize = size;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, which the is_object test below
    // turns into null.
    offers = nlohmann::json::parse(text.str(), nullptr, false);
    if (!offers.is_object()) {
        engine::log::Warn("offers file {} is not a JSON object; offers answer \"null\"", file->string());
        offers = nullptr;
    }
}

std::string OfferBook::Answer(Kind kind) {
    const char* field = kind == Kind::Mission ? "mission" : "challenge";
    const std::size_t fields = kind == Kind::Mission ? 6 : 5;
    const std::lock_guard lock(mutex);
    if (!file) return "null";
    Reload();
    if (offers.is_null()) return "null";
    const std::string day = DayOf(clock.UtcNowMs());
    static const nlohmann::json none;
    // contains() comes first because operator[] on a non-const object would insert a missing key
    // into the cache.
    const nlohmann::json& entry = offers.contains(day)         ? offers[day]
                                  : offers.contains("default") ? offers["default"]
                                                               : none;
    if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) {
        engine::log::Warn("offers file has no {} offer for {}", field, day);
        return "null";
    }
    const std::string offer = entry[field].get<std::string>();
    // Fields are separators plus one: "5;5;2;5;2;1" has five semicolons, hence six fields.
    if (static_cast<std::size_t>(std::count(offer.begin(), offer.end(), ';')) + 1 != fields ||
        offer.find_first_of("\r\n") != std::string::npos) {
        engine::log::Warn("the {} offer for {} has not {} fields; answering \"null\"", field, day, fields);
        return "null";
    }
    return offer;
}

}  // namespace qv::server
