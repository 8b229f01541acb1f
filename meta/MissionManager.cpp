/*
 * Holds the day's missions: loads or draws the set, applies progress reports to it and writes it
 * to the profile. InitMission has to come first, since reports find no mission until a set exists.
 * It reads the ids done today before it draws, because GetOneNewMission uses them to leave out
 * finished rows and to choose the level. Later progress goes through UpdateMission, which saves
 * what it changes and passes a finished mission to CallNotice for the toast.
 */
#include "meta/MissionManager.h"

#include "meta/NoticeController.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

constexpr const char* kVersionKey = "missionVersion";
constexpr const char* kUpdateTimeKey = "missionsUpdateTime";
constexpr const char* kSetKey = "NewMission";
constexpr const char* kDoneKey = "currentDoneMission";

std::string Load(const char* key) { return SaveLoadData::LoadData(key, true); }
void Save(const char* key, const std::string& value) { SaveLoadData::SaveData(key, value, true); }

// The static empty table lets this return a valid reference without a database, so callers test
// for no rows rather than for null.
const std::vector<NewMissionData>& MissionTable() {
    static const std::vector<NewMissionData> none;
    const GameDatabase* database = GameDatabase::Instance();
    return database ? database->newMission.NewMissionInfo : none;
}

bool Contains(const std::vector<int>& ids, const int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A damaged stamp reads as 0, which draws a new set rather than keeping one of unknown age.
std::int64_t ParseStamp(const std::string& text) {
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // The end is checked as well because from_chars stops at the first character it cannot use:
    // "12x" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::log::Warn("the saved mission time \"{}\" is unreadable: today's missions are drawn anew", text);
        return 0;
    }
    return stamp;
}

// Writes the form InitMissionDone reads back: 3 and 12 become "3,12", and no ids become an empty
// text, which reads as none.
std::string JoinIds(const std::vector<int>& ids) {
    std::string joined;
    for (const int id : ids) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(id);
    }
    return joined;
}

// Fills in every "{0}". The search goes on behind the inserted value, so inserted text is not
// scanned again.
std::string FormatTotal(std::string format, const int total) {
    const std::string value = Util::ValueFormatComma(std::to_string(total));
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

}  // namespace

void MissionManager::InitMission() {
    missionVersion = Load(kVersionKey);
    if (missionVersion.empty()) missionVersion = kFirstMissionVersion;
    const std::string stamp = Load(kUpdateTimeKey);
    if (stamp.empty()) {
        Save(kUpdateTimeKey, std::to_string(Util::GetCurrentTimeStamp()));
        // The profile gets the present time, but the field stays 0 so that the new-day test below
        // holds and a set is drawn.
        currentMissionUpdateTime = 0;
    } else {
        currentMissionUpdateTime = ParseStamp(stamp);
    }
    const std::string appVersion = GameHost::Settings().GetString(engine::settings::kAppVersion);
    // After a change of app version the time of 0 makes this start count as a new day, so neither
    // the saved set nor the saved done ids are used.
    if (appVersion != missionVersion) {
        currentMissionUpdateTime = 0;
        missionVersion = appVersion;
        Save(kVersionKey, appVersion);
    }
    const std::string saved = Load(kSetKey);
    // SaveMissions renews the stamp, so the age of a set runs from its last save, not from when it
    // was drawn.
    const bool newDay = currentMissionUpdateTime < Util::GetDayZeroTime(0);
    InitMissionDone(newDay);
    std::optional<NewMissionDatabaseTable> set;
    if (!saved.empty() && !newDay) set = ParseSavedSet(saved);
    // A saved set that cannot be read arrives here empty and falls through to a new draw. On the
    // same day the done ids are still loaded, so that draw leaves their rows out.
    if (set) {
        currentNewMission = std::move(set);
        return;
    }
    // Starting from an empty set matters for the draw, which skips kinds the current set already
    // holds.
    currentNewMission.emplace();
    // A set drawn from a table that fell back to nothing is not the player's: it is not stored,
    // so that the next start with the table draws the day's missions.
    if (MissionTable().empty()) {
        engine::log::Warn("the mission table has no rows: there are no missions, and none are stored");
        return;
    }
    CreateThreeNewMission();
    SaveMissions();
}

std::optional<NewMissionDatabaseTable> MissionManager::ParseSavedSet(const std::string& text) {
    auto parsed = engine::json::FromJson<NewMissionDatabaseTable>(text, "saved missions");
    if (!parsed) {
        engine::log::Warn("the saved missions are unreadable ({}): today's missions are drawn anew", parsed.Error());
        return std::nullopt;
    }
    return std::move(parsed).Value();
}

void MissionManager::InitMissionDone(const bool clear) {
    currentDoneMission.clear();
    const std::string saved = Load(kDoneKey);
    if (saved.empty() || clear) return;
    std::size_t start = 0;
    // The last id has no comma behind it, so the end of the text stands in for one and `start`
    // then passes the size, which ends the loop. For "3,12" `start` goes 0, 2, 5 and the ids are 3
    // and 12.
    while (start <= saved.size()) {
        const std::size_t comma = std::min(saved.find(',', start), saved.size());
        currentDoneMission.push_back(Modules::IntParseFast(std::string_view(saved).substr(start, comma - start)));
        start = comma + 1;
    }
}

void MissionManager::CreateThreeNewMission() {
    if (!currentNewMission) currentNewMission.emplace();
    // Each draw sees the missions added before it, which keeps the kinds distinct. A draw without
    // candidates adds nothing, so the set can hold fewer than three.
    for (int i = 0; i < 3; ++i) {
        if (std::optional<NewMissionData> mission = GetOneNewMission()) {
            currentNewMission->NewMissionInfo.push_back(std::move(*mission));
        }
    }
}

// Draws among the rows that are not done and whose kind is not in the set yet, then replaces the
// drawn row by the one a level above the highest done level of its kind. With levels 1 and 2 done,
// a drawn level 5 row gives level 3; with none done it gives level 1.
std::optional<NewMissionData> MissionManager::GetOneNewMission() {
    const std::vector<NewMissionData>& table = MissionTable();
    std::vector<const NewMissionData*> candidates;
    for (const NewMissionData& row : table) {
        if (Contains(currentDoneMission, row.id) || FindMissionBySameKindType(row.sameKindType)) continue;
        candidates.push_back(&row);
    }
    if (candidates.empty()) return std::nullopt;
    // The drawn row chooses the kind only: kinds with more rows left are drawn more often.
    const NewMissionData& drawn = *candidates[GameHost::Random().Range(0, static_cast<int>(candidates.size()))];
    // Collect-item missions are used as drawn, without the level rule.
    if (drawn.type == kCollectItemType) return drawn;
    int best = 0;
    for (const NewMissionData& row : table) {
        if (row.sameKindType == drawn.sameKindType && Contains(currentDoneMission, row.id)) best = std::max(best, row.level);
    }
    for (const NewMissionData& row : table) {
        if (row.sameKindType == drawn.sameKindType && row.level == best + 1) return row;
    }
    engine::log::Warn("the mission table has no level {} of kind {}: mission {} is used instead", best + 1,
                      drawn.sameKindType, drawn.id);
    return drawn;
}

// The collect type decides what a count means. For a target of 500, an added-up mission at 480
// that gets 30 is cut to 500 and completes. A single-report mission ignores a report of 480,
// storing nothing, and completes on one of 500 or more.
void MissionManager::UpdateMission(const int id, const float getCount) {
    if (Modules::gameGuide == "YES") return;
    NewMissionData* mission = FindMissionBySameKindType(id);
    // A finished or claimed mission stops here, so further reports neither change it nor raise its
    // toast again.
    if (!mission || mission->prog != kUnDone) return;
    if (mission->collectType == kAddedUp) {
        mission->collect += getCount;
        const bool complete = mission->collect >= static_cast<float>(mission->total);
        if (complete) {
            mission->collect = static_cast<float>(mission->total);
            mission->prog = kComplete;
            CallNotice(*mission);
        }
        // Unfinished progress is saved too, so a sum carries over to the next start on the same
        // day.
        SaveMissions();
    } else if (mission->collectType == kSingleReport && getCount >= static_cast<float>(mission->total)) {
        mission->collect = getCount;
        mission->prog = kComplete;
        SaveMissions();
        CallNotice(*mission);
    }
}

// Finds the mission by type but reports by its kind, because UpdateMission searches by kind.
void MissionManager::UpdateCollectItemMission(const int getCount) {
    if (const NewMissionData* mission = FindMissionByType(kCollectItemType)) {
        UpdateMission(mission->sameKindType, static_cast<float>(getCount));
    }
}

// The pointer leads into the set's vector, as with the two lookups below: adding missions or
// replacing the set makes it invalid, so do not keep it.
NewMissionData* MissionManager::FindMissionByType(const int type) {
    if (!currentNewMission) return nullptr;
    for (NewMissionData& mission : currentNewMission->NewMissionInfo) {
        if (mission.type == type) return &mission;
    }
    return nullptr;
}

NewMissionData* MissionManager::FindMission(const int id) {
    if (!currentNewMission) return nullptr;
    for (NewMissionData& mission : currentNewMission->NewMissionInfo) {
        if (mission.id == id) return &mission;
    }
    return nullptr;
}

NewMissionData* MissionManager::FindMissionBySameKindType(const int sameKindType) {
    if (!currentNewMission) return nullptr;
    for (NewMissionData& mission : currentNewMission->NewMissionInfo) {
        if (mission.sameKindType == sameKindType) return &mission;
    }
    return nullptr;
}

void MissionManager::SaveMissions() {
    // The set and the time of its save land together.
    SaveLoadData::Batch batch;
    // Also replaces the 0 that InitMission uses to force a draw, so the field and the profile
    // agree again.
    currentMissionUpdateTime = Util::GetCurrentTimeStamp();
    Save(kUpdateTimeKey, std::to_string(currentMissionUpdateTime));
    Save(kSetKey, engine::json::ToJson(currentNewMission.value_or(NewMissionDatabaseTable{})));
}

void MissionManager::SaveDoneMission() { Save(kDoneKey, JoinIds(currentDoneMission)); }

void MissionManager::CallNotice(const NewMissionData& mission) {
    const GameDatabase* database = GameDatabase::Instance();
    engine::GameObject* container = Modules::containNotice.Get();
    auto* notice = container ? container->GetComponentInChildren<NoticeController>(true) : nullptr;
    // Without a text table or a toast only the message is left out; the mission keeps its new
    // state.
    if (!database || !notice) return;
    // The text is looked up and filled in here, so the last argument tells the toast not to treat
    // it as a text id.
    notice->CallStart(FormatTotal(database->FindLanguageById(mission.desc), mission.total), true, false);
}

}  // namespace qv
