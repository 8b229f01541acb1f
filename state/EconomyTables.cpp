/*
 * Reads rows straight from the packaged JSON files and returns them as values. Nothing is cached:
 * each call opens and parses its file again, so callers should hold on to a result rather than ask
 * in a loop. TableRows finds the row array, and the cell readers turn a missing or mistyped cell
 * into 0 or an empty string.
 */
#include "state/EconomyTables.h"

#include "state/GameHost.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace qv {
namespace {

// The row array of a packaged table, {"<table>":{"<Family>":{"<Family>Info":[rows]}}}; empty,
// with a line in the log, when the file is missing or not of that form.
nlohmann::json TableRows(const std::string& file, const std::string& table, const std::string& family) {
    const engine::World* world = GameHost::World();
    // Without a world there is no assets folder to look in; this case returns no rows and logs
    // nothing.
    if (!world) return nlohmann::json::array();
    const auto path = world->paths().assetsDir / "json" / file;
    std::ifstream in(path);
    if (!in) {
        engine::log::WarnOnce("table " + path.string() + " could not be opened");
        return nlohmann::json::array();
    }
    // With exceptions turned off, text that does not parse gives a discarded value. It is not an
    // object, so it ends in the "not of the expected form" branch.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* rows = nullptr;
    // Each key is tested before it is indexed, because operator[] on a const json value must not
    // be given a missing key.
    if (document.is_object() && document.contains(table) && document[table].is_object() &&
        document[table].contains(family) && document[table][family].is_object()) {
        const auto& inner = document[table][family];
        const std::string key = family + "Info";
        if (inner.contains(key) && inner[key].is_array()) rows = &inner[key];
    }
    if (!rows) {
        engine::log::WarnOnce("table " + path.string() + " is not of the expected form");
        return nlohmann::json::array();
    }
    // Returns a copy, since rows points into document, which ends with this function.
    return *rows;
}

int IntCell(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    // A number written with a fraction, such as 3.0, does not count as an integer and reads as 0.
    return found != row.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string TextCell(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<BagData> EconomyTables::BagRows() {
    std::vector<BagData> rows;
    for (const auto& row : TableRows("bag.json", "bag", "Bag")) {
        rows.push_back({IntCell(row, "uniqueId"), IntCell(row, "id"), IntCell(row, "count")});
    }
    return rows;
}

std::vector<EconomyTables::HeroPrice> EconomyTables::HeroRows() {
    std::vector<HeroPrice> rows;
    for (const auto& row : TableRows("hero.json", "hero", "Hero")) {
        // The values are matched to the HeroPrice members by position, so this order must follow
        // the struct's.
        rows.push_back({IntCell(row, "id"), IntCell(row, "unlockCondition"), IntCell(row, "unlockId"),
                        IntCell(row, "unlockCount"), IntCell(row, "heroType"), TextCell(row, "unlockDesc")});
    }
    return rows;
}

std::optional<EconomyTables::HeroPrice> EconomyTables::FindHeroCloth(int clothId) {
    for (HeroPrice& row : HeroRows()) {
        // The loop owns the freshly read rows, so the match can be moved out. The first row with
        // the id wins.
        if (row.id == clothId) return std::move(row);
    }
    return std::nullopt;
}

std::vector<EconomyTables::HeadFrameRow> EconomyTables::HeadFrameRows() {
    std::vector<HeadFrameRow> rows;
    // The file name is plural, but the key inside it is "headframe".
    for (const auto& row : TableRows("headframes.json", "headframe", "HeadFrame")) {
        rows.push_back({IntCell(row, "id"), IntCell(row, "type"), TextCell(row, "name")});
    }
    return rows;
}

}  // namespace qv
