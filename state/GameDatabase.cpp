/*
 * Answers lookups by scanning a table's rows from the front, so the first of several rows with the
 * same key wins. Row pointers lead into the tables themselves, so they must not be kept across
 * another Init, which replaces the tables. Text lookups return their own strings and fall back to
 * the key they were given, which shows a missing text on screen instead of a blank.
 */
#include "state/GameDatabase.h"

#include "state/ItemIds.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace qv {

namespace {

// The log line of a keyed text without a row.
constexpr const char* kNoText = "文字未配置";

// The return type is a pointer to a const row, taken from front() without evaluating it, so an
// empty table is fine and gives null.
template <class Rows, class Pred>
auto FirstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
    const auto found = std::find_if(rows.begin(), rows.end(), pred);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void GameDatabase::Awake() {
    SingletonBehaviour<GameDatabase>::Awake();
    world().DontDestroyOnLoad(gameObject());
}

std::string GameDatabase::FindLanguageById(std::string_view languageId) const {
    // The language index is read on each call, so a change of language shows at the next lookup;
    // texts fetched earlier stay as they were.
    return FindLanguageById(languageId, Modules::indexLanguage);
}

std::string GameDatabase::FindLanguageByCN(std::string_view cn) const {
    return FindLanguageByCN(cn, Modules::indexLanguage);
}

const LanguageData* GameDatabase::FindLanguageRow(std::string_view languageId) const {
    return FirstOf(language.LanguageInfo, [&](const LanguageData& row) { return row.LanguageID == languageId; });
}

std::string GameDatabase::FindLanguageById(std::string_view languageId, int indexLanguage) const {
    const LanguageData* row = FindLanguageRow(languageId);
    if (!row) {
        engine::log::WarnOnce(std::string(kNoText) + ": " + std::string(languageId));
        return std::string(languageId);
    }
    // Only index 9 selects CN; any other value, even one out of range, gives EN.
    return indexLanguage == kChineseIndex ? row->CN : row->EN;
}

// Ignores the current language, unlike FindLanguageById.
std::string GameDatabase::FindENById(std::string_view languageId) const {
    const LanguageData* row = FindLanguageRow(languageId);
    if (!row) {
        engine::log::WarnOnce(std::string(kNoText) + ": " + std::string(languageId));
        return std::string(languageId);
    }
    return row->EN;
}

std::string GameDatabase::FindLanguageByCN(std::string_view cn, int indexLanguage) const {
    // The argument is already the Chinese text, so a text without a row goes unlogged in this
    // language.
    if (indexLanguage == kChineseIndex) return std::string(cn);
    // The Chinese text serves as the key here. When two rows share the same CN, the EN of the
    // earlier one is returned for both.
    const LanguageData* row = FirstOf(language.LanguageInfo, [&](const LanguageData& r) { return r.CN == cn; });
    if (!row) {
        engine::log::WarnOnce(std::string(kNoText) + ": " + std::string(cn));
        return std::string(cn);
    }
    return row->EN;
}

const IconData* GameDatabase::FindIcon(int id) const {
    return FirstOf(allIcon.IconInfo, [&](const IconData& row) { return row.id == id; });
}

const HeroData* GameDatabase::FindHeroCloth(int id) const {
    return FirstOf(hero.HeroInfo, [&](const HeroData& row) { return row.id == id; });
}

const HeadFrameData* GameDatabase::FindHeadFrame(int id) const {
    return FirstOf(headframe.HeadFrameInfo, [&](const HeadFrameData& row) { return row.id == id; });
}

const NewMissionData* GameDatabase::FindMission(int id) const {
    return FirstOf(newMission.NewMissionInfo, [&](const NewMissionData& row) { return row.id == id; });
}

const GuideStepData* GameDatabase::FindGuideStep(int id) const {
    return FirstOf(guidestep.GuideStepInfo, [&](const GuideStepData& row) { return row.id == id; });
}

const SkisData* GameDatabase::FindSkis(std::string_view code) const {
    return FirstOf(skis.SkisInfo, [&](const SkisData& row) { return row.skisId == code; });
}

const IconData* GameDatabase::FindIconByName(std::string_view name) const {
    return FirstOf(allIcon.IconInfo, [&](const IconData& row) { return row.name == name; });
}

// Collects every match rather than the first, and gives an empty list for an unknown box type.
std::vector<const ChestBoxData*> GameDatabase::ChestBoxRows(int boxType) const {
    std::vector<const ChestBoxData*> rows;
    for (const ChestBoxData& row : chestbox.ChestBoxInfo) {
        if (row.boxType == boxType) rows.push_back(&row);
    }
    return rows;
}

const IconData& GameDatabase::FindIconOrPlaceholder(int id) const {
    const IconData* row = FindIcon(id);
    // The reference is to a row in the table or to the member placeholderIcon, so it is never to a
    // temporary.
    return row ? *row : placeholderIcon;
}

const HeroData& GameDatabase::FindHeroClothOrNotForSale(int id) const {
    const HeroData* row = FindHeroCloth(id);
    return row ? *row : notForSaleHero;
}

bool GameDatabase::IsKnownItem(int id) const {
    // Currencies and bag items are decided by ItemIds alone, without a look at the tables; the ids
    // after them need a loaded row.
    if (ItemIds::IsCurrency(id)) return true;
    if (ItemIds::IsBagItem(id)) return true;
    if (FindHeroCloth(id) || FindHeadFrame(id)) return true;
    // A chest box is named by its boxType, which several rows can share, so one matching row is
    // enough.
    return std::any_of(chestbox.ChestBoxInfo.begin(), chestbox.ChestBoxInfo.end(),
                       [&](const ChestBoxData& row) { return row.boxType == id; });
}

}  // namespace qv
