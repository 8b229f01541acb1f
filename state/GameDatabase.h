#pragma once
// The game's data tables, loaded once at start-up and kept for the life of the process.
//
// Init loads the twelve tables from the assets folder (json/<table>.json), each first looked for
// as an override file <data folder>/json/<table>.json, and the two hand-set tables (icons, head
// icons and frames) from their own files. Every cell that holds several values is parsed and
// checked here, so no reader parses a raw cell: see the parsed members of each row type.
//
// Bad data never stops the game. A table that does not parse, lacks its wrapper keys or holds a
// field of the wrong type, a cell that does not parse, and a table that breaks its own rules (a
// per-mille table with a gap, chest tiers that do not match their bounds) are logged with table,
// row and field. Every table holds rows the game needs, so a table without rows is broken too. A
// broken override is not used at all: the packaged table is loaded instead. A packaged table keeps
// its rows, each bad cell replaced by the safe value its row type documents; a packaged table that
// cannot be read at all or has no rows is empty, and every finder then answers none. Whatever the
// profile keeps in the shape of a table (the bag, the milestone claims) is never rebuilt from an
// empty one.
//
// Finders answer none (a null pointer) for an id without a row. Callers that need a row whatever
// happens use the "Or" forms, which give a harmless stand-in: a placeholder icon, a hero cloth
// that is not for sale.
//
// The component is the single instance (SingletonBehaviour) and keeps its object across scene
// loads, so the tables stay loaded for the life of the process.

#include "state/BagDatabase.h"
#include "state/ChestBoxDatabase.h"
#include "state/ExchangeDatabase.h"
#include "state/GuideStepDatabase.h"
#include "state/HeadFrameDatabase.h"
#include "state/HeroDatabase.h"
#include "state/HighScoreRewardDatabase.h"
#include "state/IconDatabase.h"
#include "state/LanguageDatabase.h"
#include "state/MilestoneDatabase.h"
#include "state/NewMissionDatabase.h"
#include "state/SevenDayDatabase.h"
#include "state/SingletonBehaviour.h"
#include "state/SkisDatabase.h"
#include "state/TurnTableDatabase.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class GameDatabase final : public SingletonBehaviour<GameDatabase> {
public:
    // The language index whose keyed texts come from the Chinese column.
    static constexpr int kChineseIndex = 9;

    // The twelve tables a data folder may override, in loading order (json/<name>.json).
    static constexpr std::string_view kTableNames[] = {"newmission", "sevenday", "language", "bag",
                                                       "exchange", "turntable", "chestbox", "guidestep",
                                                       "hero", "skis", "milestone", "highscorereward"};

    // Whether `assetsDir` holds any of the packaged tables: false for a missing, empty or wrong
    // assets folder, with which the game cannot start.
    static bool HasPackagedTables(const std::filesystem::path& assetsDir);

    // Loads every table from the world's folders (World::paths()).
    void Init();
    // The same from the given folders.
    void Init(const engine::AppPaths& folders);

    // Keyed texts in the current language (Modules::indexLanguage): the CN column for Chinese,
    // EN for every other language. No row: the id (or the argument) itself, with the line
    // "文字未配置" in the log. The forms with an index read that language instead.
    std::string FindLanguageById(std::string_view languageId) const;
    std::string FindLanguageById(std::string_view languageId, int indexLanguage) const;
    std::string FindENById(std::string_view languageId) const;
    // With the Chinese language the argument itself, without a lookup; otherwise the EN of the
    // first row whose CN equals it.
    std::string FindLanguageByCN(std::string_view cn) const;
    std::string FindLanguageByCN(std::string_view cn, int indexLanguage) const;

    // First row with this id, or null.
    const IconData* FindIcon(int id) const;
    const HeroData* FindHeroCloth(int id) const;
    const HeadFrameData* FindHeadFrame(int id) const;
    const NewMissionData* FindMission(int id) const;
    const GuideStepData* FindGuideStep(int id) const;
    // Boards by code ("001").
    const SkisData* FindSkis(std::string_view code) const;
    // Icons by their `name` cell (the board icons are named "skis001" to "skis007").
    const IconData* FindIconByName(std::string_view name) const;
    // The rows of one chest box, in file order.
    std::vector<const ChestBoxData*> ChestBoxRows(int boxType) const;

    // The icon row, or the placeholder row (id 0, the placeholder sprite of scene/resources.json,
    // no name).
    const IconData& FindIconOrPlaceholder(int id) const;
    // The cloth row, or a stand-in that is not for sale (unlockId -1, no skills, no video).
    const HeroData& FindHeroClothOrNotForSale(int id) const;

    // Whether `id` names something a player can be given: a currency, a bag item, a cloth, a head
    // icon or frame, or a chest box.
    bool IsKnownItem(int id) const;

    // Walks every id that one table names in another (icons, cloths, items, keyed texts) and
    // returns one line per dangling reference. Init logs them.
    std::vector<std::string> CheckReferences() const;

    // Where the loaded tables came from (the override file, the packaged file, or nothing).
    const std::vector<std::string>& LoadedSources() const { return sources; }

    // The tables, as the file form's table level. Read-only for every reader.
    NewMissionDatabaseTable newMission;
    IconDatabaseTable allIcon;
    SevenDayDatabaseTable sevenDay;
    LanguageDatabaseTable language;
    BagDatabaseTable bag;
    ExchangeDatabaseTable exchange;
    TurnTableDatabaseTable turntable;
    ChestBoxDatabaseTable chestbox;
    GuideStepDatabaseTable guidestep;
    HeroDatabaseTable hero;
    SkisDatabaseTable skis;
    HeadFrameDatabaseTable headframe;
    MilestoneDatabaseTable milestone;
    HighScoreRewardDatabaseTable highscorereward;

protected:
    void Awake() override;

private:
    const LanguageData* FindLanguageRow(std::string_view languageId) const;
    void LoadPlaceholder(const engine::AppPaths& folders);

    std::vector<std::string> sources;
    IconData placeholderIcon = [] {
        IconData row;
        row.icon = "icon_placeholder";
        return row;
    }();
    HeroData notForSaleHero = [] {
        HeroData row;
        row.unlockId = -1;  // below 0: not for sale
        return row;
    }();
};

}  // namespace qv
