#include "state/GameDatabase.h"

#include "state/TableChecks.h"
#include "state/TableLoader.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace qv {

namespace {

constexpr const char* kPlaceholderSprite = "icon_placeholder";

// Why an override cannot stand in for its packaged table, or empty when it can (its parsed cells
// are then filled). Every table holds rows the game needs, so one without rows is as broken as
// one that does not parse.
template <class Table>
std::string OverrideFault(TableLoader::Outcome<Table>& outcome, const std::string& source) {
    if (!outcome.table || outcome.problems > 0) return "is broken";
    if (TableLoader::RowCount(*outcome.table) == 0) return "has no rows";
    return TableChecks::Check(*outcome.table, source) == 0 ? std::string() : "is broken";
}

// Reads the table `name` ("hero"): the override file when it is present and sound, otherwise the
// packaged file; an empty table when neither can be read. Appends where it came from to `sources`
// (an empty entry for a table that fell back to nothing).
template <class Root>
TableLoader::TableOf<Root> LoadTable(const engine::AppPaths& folders, const std::string& name,
                                     std::vector<std::string>& sources, bool allowOverride = true) {
    const std::filesystem::path relative = std::filesystem::path("json") / (name + ".json");
    if (allowOverride && !folders.dataDir.empty()) {
        const std::filesystem::path overrideFile = folders.dataDir / relative;
        std::error_code error;
        if (std::filesystem::exists(overrideFile, error)) {
            const std::string source = "override json/" + name;
            auto outcome = TableLoader::Read<Root>(overrideFile, source);
            const std::string fault = OverrideFault(outcome, source);
            if (fault.empty()) {
                sources.push_back(overrideFile.string());
                return std::move(*outcome.table);
            }
            engine::log::Warn("{}: override {} {}; using the packaged table", source, overrideFile.string(), fault);
        }
    }
    const std::string source = "json/" + name;
    auto outcome = TableLoader::Read<Root>(folders.assetsDir / relative, source);
    if (!outcome.table) {
        engine::log::Error("{}: the packaged table cannot be read; it stays empty", source);
        sources.emplace_back();
        return {};
    }
    if (TableLoader::RowCount(*outcome.table) == 0) {
        engine::log::Error("{}: the packaged table has no rows; it stays empty", source);
        sources.emplace_back();
        return {};
    }
    TableChecks::Check(*outcome.table, source);
    sources.push_back((folders.assetsDir / relative).string());
    return std::move(*outcome.table);
}

}  // namespace

bool GameDatabase::HasPackagedTables(const std::filesystem::path& assetsDir) {
    std::error_code error;
    return std::any_of(std::begin(kTableNames), std::end(kTableNames), [&](std::string_view name) {
        return std::filesystem::is_regular_file(assetsDir / "json" / (std::string(name) + ".json"), error);
    });
}

void GameDatabase::Init() { Init(world().paths()); }

void GameDatabase::Init(const engine::AppPaths& folders) {
    sources.clear();
    newMission = LoadTable<NewMissionDatabase>(folders, "newmission", sources);
    sevenDay = LoadTable<SevenDayDatabase>(folders, "sevenday", sources);
    language = LoadTable<LanguageDatabase>(folders, "language", sources);
    bag = LoadTable<BagDatabase>(folders, "bag", sources);
    exchange = LoadTable<ExchangeDatabase>(folders, "exchange", sources);
    turntable = LoadTable<TurnTableDatabase>(folders, "turntable", sources);
    chestbox = LoadTable<ChestBoxDatabase>(folders, "chestbox", sources);
    guidestep = LoadTable<GuideStepDatabase>(folders, "guidestep", sources);
    hero = LoadTable<HeroDatabase>(folders, "hero", sources);
    skis = LoadTable<SkisDatabase>(folders, "skis", sources);
    milestone = LoadTable<MilestoneDatabase>(folders, "milestone", sources);
    highscorereward = LoadTable<HighScoreRewardDatabase>(folders, "highscorereward", sources);
    // The hand-set tables are part of the game's build, never overridden.
    allIcon = LoadTable<IconDatabase>(folders, "icons", sources, false);
    headframe = LoadTable<HeadFrameDatabase>(folders, "headframes", sources, false);
    LoadPlaceholder(folders);

    for (const std::string& problem : CheckReferences()) engine::log::Warn("tables: {}", problem);
}

void GameDatabase::LoadPlaceholder(const engine::AppPaths& folders) {
    placeholderIcon = IconData{};
    placeholderIcon.icon = kPlaceholderSprite;
    const auto text = TableLoader::ReadText(folders.assetsDir / "scene" / "resources.json");
    if (!text) {
        engine::log::Warn("scene/resources.json cannot be read; the placeholder icon is \"{}\"", kPlaceholderSprite);
        return;
    }
    std::string error;
    const auto document = engine::json::ParseObject(*text, "scene/resources.json", error);
    if (!document) return;
    const auto found = document->find("placeholderIcon");
    if (found != document->end() && found->is_string() && !found->get<std::string>().empty()) {
        placeholderIcon.icon = found->get<std::string>();
    } else {
        engine::log::Warn("scene/resources.json: no placeholderIcon; using \"{}\"", kPlaceholderSprite);
    }
}

}  // namespace qv
