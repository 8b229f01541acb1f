// The daily missions: the day's set drawn and kept in the profile, and the progress reports of
// the run and the pages.
#include "meta/MissionManager.h"

#include "meta/NoticeController.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/Util.h"
#include "tests/support/PreferenceStoreTestAccess.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MissionSet.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// Held as an int because the case table further down stores the reported kind as a number;
// UpdateMission is called with that number there and with the enumerator elsewhere.
constexpr int kJumpTime = static_cast<int>(MissionKindID::JumpTime);

// A world with just the table, the toast queue and the manager. SetUp draws no set, so
// currentNewMission stays empty until a test either installs its own through OnlyMission or calls
// InitMission.
class MissionManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        // The assets directory is pointed at the source tree before Init runs, and the drawing
        // tests then work on the rows held in database->newMission.
        engine::World& world = sandbox.World();
        world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
        database = &world.CreateObject("GameDatabase").AddComponent<GameDatabase>();
        database->Init();
        engine::GameObject& notices = world.CreateObject("Notice");
        notice = &notices.AddComponent<NoticeController>();
        Modules::containNotice = notices;
        missions = &world.CreateObject("MissionManager").AddComponent<MissionManager>();
        // With "YES" here progress reports change nothing, as the tutorial case below shows, so
        // every test starts with the tutorial behind it.
        Modules::gameGuide = "NO";
    }

    // An empty result is what the tests read as "nothing was ever stored under this key".
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }
    // Text that does not parse marks the test as failed but does not stop it: the caller goes on
    // with an empty set, so a size check after it fails as well.
    static NewMissionDatabaseTable SavedSet() {
        auto parsed = engine::json::FromJson<NewMissionDatabaseTable>(Saved("NewMission"));
        EXPECT_TRUE(parsed) << parsed.Error();
        return std::move(parsed).ValueOr({});
    }
    // The same string InitMission writes under "missionVersion"; reading it from the settings
    // keeps the tests right when the version changes.
    static std::string AppVersion() { return GameHost::Settings().GetString(engine::settings::kAppVersion); }

    // A set of one mission of that kind.
    NewMissionData& OnlyMission(MissionKindID kind, int collectType, int total) {
        // Replaces whatever set was there, so a loop over cases starts each one with fresh
        // progress.
        missions->currentNewMission.emplace();
        missions->currentNewMission->NewMissionInfo = {test::MissionSet::Mission(kind, collectType, total)};
        // The reference leads into the manager's live set, so a test can read collect and prog
        // through it after each report. The next OnlyMission or InitMission replaces the set, and
        // the old reference must not be used after that.
        return missions->currentNewMission->NewMissionInfo[0];
    }

    // Searches the rows in order and gives nullptr for an id the table does not have. The pointer
    // leads into the table itself and lasts only while its rows are left alone.
    const NewMissionData* TableRow(int id) const {
        for (const NewMissionData& row : database->newMission.NewMissionInfo) {
            if (row.id == id) return &row;
        }
        return nullptr;
    }

    // The world's objects own these components; the fixture only points at them.
    GameDatabase* database = nullptr;
    NoticeController* notice = nullptr;
    MissionManager* missions = nullptr;
};

// ------------------------------------------------------------------ progress reports

TEST_F(MissionManagerTest, ReportsCompleteAMissionByItsCollectTypeAndSaveTheSet) {
    // The reports of a case are sent in order, and collect and prog are what must stand after the
    // last one. For a single-report mission with target 30, reports of 12 and 29 leave collect at
    // 0 although they add up to 41, and 31 is stored uncapped. For an added-up mission with target
    // 10, three reports of 4 run 4, 8, 12, and the last is cut to 10.
    const struct {
        const char* name;
        int collectType;
        int total;
        std::vector<float> reports;
        float collect;
        int prog;
    } cases[] = {
        {"one report of the run's count must reach the target", MissionManager::kSingleReport, 30, {12, 29, 31}, 31, 1},
        {"a smaller running count changes nothing", MissionManager::kSingleReport, 30, {12, 29}, 0, 0},
        {"added-up reports stop at the target", MissionManager::kAddedUp, 10, {4, 4, 4}, 10, 1},
        {"added-up reports short of the target", MissionManager::kAddedUp, 10, {4, 4}, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is shared by all cases, and a completed mission leaves its toast in it;
        // without clearing, the size check below would count the toasts of earlier cases.
        notice->dataList.clear();
        NewMissionData& mission = OnlyMission(MissionKindID::RollDown, c.collectType, c.total);
        for (const float report : c.reports) missions->UpdateMission(MissionKindID::RollDown, report);
        EXPECT_EQ(mission.collect, c.collect);
        EXPECT_EQ(mission.prog, c.prog);
        // Completion raises one toast, however many reports led to it; a mission still short of
        // its target raises none.
        ASSERT_EQ(notice->dataList.size(), c.prog == 1 ? 1u : 0u);
        if (c.prog == 1) {
            EXPECT_TRUE(notice->dataList[0].beMission);
            EXPECT_FALSE(notice->dataList[0].translateById);  // the text is already the mission's
        }
        // The profile also lives on from case to case. Where collect stays 0, the saved set may
        // still be that of the case before, so its contents are compared only when this case made
        // progress.
        const NewMissionDatabaseTable saved = SavedSet();
        if (c.collect > 0) {
            ASSERT_EQ(saved.NewMissionInfo.size(), 1u);
            EXPECT_EQ(saved.NewMissionInfo[0].collect, c.collect);
            EXPECT_EQ(saved.NewMissionInfo[0].prog, c.prog);
        }
    }
}

TEST_F(MissionManagerTest, TheToastShowsTheTargetInCommaForm) {
    // The target has to reach a thousand for the comma to appear: 1000 must read "1,000".
    OnlyMission(MissionKindID::RollDown, MissionManager::kAddedUp, 1000);
    missions->UpdateMission(MissionKindID::RollDown, 1000);
    ASSERT_EQ(notice->dataList.size(), 1u);
    const std::string& text = notice->dataList[0].content;
    EXPECT_NE(text.find("1,000"), std::string::npos) << text;
    // A leftover {0} would mean that the target never replaced the placeholder in the mission's
    // text.
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
}

TEST_F(MissionManagerTest, AReportSavesTheSetAndItsTimeInOneCommit) {
    OnlyMission(MissionKindID::JumpTime, MissionManager::kAddedUp, 10);
    int commits = 0;
    // The hook runs after each commit of the store, so the counter sees commits and not single
    // keys. InitMission judges a saved set by the time stored with it, so the two have to reach
    // the profile together; separate commits would give 2 here.
    engine::PreferenceStoreTestAccess::SetAfterCommit(sandbox.Store(), [&commits] { ++commits; });
    missions->UpdateMission(MissionKindID::JumpTime, 1);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(SavedSet().NewMissionInfo.at(0).collect, 1.0f);
    EXPECT_EQ(Saved("missionsUpdateTime"), std::to_string(missions->currentMissionUpdateTime));
}

TEST_F(MissionManagerTest, ReportsThatFindNoOpenMissionChangeAndSaveNothing) {
    // The set holds one RollDown mission in each case. It is open only at prog 0: 1 is complete
    // and -1 is claimed. The first case misses by kind, the next two by prog, and in the last the
    // mission is open but the tutorial holds the report back.
    const struct {
        const char* name;
        int prog;
        int reportedKind;
        const char* gameGuide;
    } cases[] = {
        {"a kind that is not in the set", 0, kJumpTime, "NO"},
        {"a mission already complete", 1, static_cast<int>(MissionKindID::RollDown), "NO"},
        {"a mission already claimed", -1, static_cast<int>(MissionKindID::RollDown), "NO"},
        {"the first-run tutorial pending", 0, static_cast<int>(MissionKindID::RollDown), "YES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewMissionData& mission = OnlyMission(MissionKindID::RollDown, MissionManager::kAddedUp, 10);
        mission.prog = c.prog;
        Modules::gameGuide = c.gameGuide;
        // The report of 5 is below the target of 10, so if it were taken it would show as a
        // collect of 5, with no completion to blur the picture.
        missions->UpdateMission(c.reportedKind, 5);
        EXPECT_EQ(mission.collect, 0.0f);
        EXPECT_EQ(mission.prog, c.prog);
        // Nothing clears the key between cases, because none of them may write it; a save made by
        // one case would fail the later ones too.
        EXPECT_TRUE(Saved("NewMission").empty());
        EXPECT_TRUE(notice->dataList.empty());
    }
}

TEST_F(MissionManagerTest, ACollectItemReportGoesToTheCollectItemMissionWhateverItsKind) {
    missions->UpdateCollectItemMission(1);  // no set yet: nothing to do
    NewMissionData& item = OnlyMission(MissionKindID::JumpTime, MissionManager::kAddedUp, 5);
    // Only the type changes; the kind stays JumpTime, so the reports below can find the mission by
    // its type alone.
    item.type = MissionManager::kCollectItemType;
    missions->UpdateCollectItemMission(1);
    missions->UpdateCollectItemMission(1);
    EXPECT_EQ(item.collect, 2.0f);

    item.type = 1;  // an ordinary mission of that kind is not a collect-item mission
    missions->UpdateCollectItemMission(1);
    EXPECT_EQ(item.collect, 2.0f);
}

// ------------------------------------------------------------------ the day's set

TEST_F(MissionManagerTest, TheFirstStartDrawsUpToThreeMissionsOfDifferentKindsAtTheirFirstLevel) {
    // The profile is empty at this point, so the set has to come from the table.
    missions->InitMission();
    ASSERT_TRUE(missions->currentNewMission);
    const std::vector<NewMissionData>& set = missions->currentNewMission->NewMissionInfo;
    ASSERT_EQ(set.size(), 3u);
    // A std::set drops repeats, so three missions leave three entries only when no two share a
    // kind.
    std::set<int> kinds;
    for (const NewMissionData& mission : set) {
        kinds.insert(mission.sameKindType);
        // Collect-item missions are left out of the level check, as they are wherever levels are
        // compared in these tests.
        if (mission.type != MissionManager::kCollectItemType) { EXPECT_EQ(mission.level, 1) << mission.id; }
        EXPECT_EQ(mission.prog, 0);
        EXPECT_NE(TableRow(mission.id), nullptr) << mission.id;
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(SavedSet().NewMissionInfo.size(), 3u);
    // Day zero time with argument 0 is the start of today, so the stored time must fall within the
    // current day or the next start would draw again.
    EXPECT_GE(missions->currentMissionUpdateTime, Util::GetDayZeroTime(0));
    EXPECT_EQ(Saved("missionsUpdateTime"), std::to_string(missions->currentMissionUpdateTime));
    EXPECT_EQ(Saved("missionVersion"), AppVersion());
    // The table itself is left as it was.
    for (const NewMissionData& row : database->newMission.NewMissionInfo) EXPECT_EQ(row.collect, 0.0f);
}

TEST_F(MissionManagerTest, ARestartOnTheSameDayKeepsTheSetWithItsProgress) {
    missions->InitMission();
    NewMissionData& first = missions->currentNewMission->NewMissionInfo[0];
    first.collect = 2.0f;
    // The progress is written straight into the set, which saves nothing by itself; SaveMissions
    // puts it in the profile.
    missions->SaveMissions();
    const std::string stored = Saved("NewMission");

    // A second manager stands for the restarted game: it has no set in memory, so the progress it
    // shows can only have come from the profile.
    auto& again = sandbox.World().CreateObject("Again").AddComponent<MissionManager>();
    again.InitMission();
    ASSERT_TRUE(again.currentNewMission);
    // Comparing the whole JSON text covers every serialized field of all the missions, not only
    // the one changed above.
    EXPECT_EQ(engine::json::ToJson(*again.currentNewMission), stored);
    EXPECT_EQ(again.currentNewMission->NewMissionInfo[0].collect, 2.0f);
}

TEST_F(MissionManagerTest, DoneMissionsOfTheDayRaiseTheLevelOfTheirKind) {
    // Level 1 of every kind done today: each ordinary mission drawn comes at level 2.
    std::string done;
    // Builds the comma-separated form in which done ids are stored, such as "10101,10201"; the
    // separator is left out before the first id.
    for (const NewMissionData& row : database->newMission.NewMissionInfo) {
        if (row.level != 1 || row.type == MissionManager::kCollectItemType) continue;
        done += (done.empty() ? "" : ",") + std::to_string(row.id);
    }
    // Version and time are made current so that the done list counts as today's.
    SaveLoadData::SaveData("missionVersion", AppVersion(), true);
    SaveLoadData::SaveData("missionsUpdateTime", std::to_string(Util::GetCurrentTimeStamp()), true);
    SaveLoadData::SaveData("currentDoneMission", done, true);
    // One draw shows only a few missions, so it is repeated to let more of the table come up.
    // Deleting just the set forces a new draw, while the version, the time and the done list stay
    // in place.
    for (int draw = 0; draw < 20; ++draw) {
        SaveLoadData::DeleteVar("NewMission");
        missions->InitMission();
        for (const NewMissionData& mission : missions->currentNewMission->NewMissionInfo) {
            if (mission.type != MissionManager::kCollectItemType) { EXPECT_EQ(mission.level, 2) << mission.id; }
        }
    }
    // The done list must still be held in memory after all the draws.
    EXPECT_FALSE(missions->currentDoneMission.empty());
}

TEST_F(MissionManagerTest, ANewDayANewVersionOrAnUnreadableSaveDrawsANewSet) {
    const std::string today = std::to_string(Util::GetCurrentTimeStamp());
    // The last moment before today began, the closest a saved time can come to today while
    // belonging to another day.
    const std::string yesterday = std::to_string(Util::GetDayZeroTime(0) - 1);
    // One mission, where a draw from the table gives three, so the size of the set tells a kept
    // save from a new draw.
    const std::string kept = R"({"NewMissionInfo":[{"id":10101,"sameKindType":101,"level":1,"collectType":1,"total":5}]})";
    // A missing time draws a new set silently, while a damaged time or set also logs a warning.
    // "12x" begins with digits, so a reader that stopped at the first other character would
    // wrongly take it for 12.
    const struct {
        const char* name;
        std::string version;
        std::string time;
        std::string set;
        bool keeps;
        bool warns;
    } cases[] = {
        {"same day, same version", AppVersion(), today, kept, true, false},
        {"a new day", AppVersion(), yesterday, kept, false, false},
        {"another app version", "0.0.1", today, kept, false, false},
        {"no saved time", AppVersion(), "", kept, false, false},
        {"an unreadable time", AppVersion(), "12x", kept, false, true},
        {"an unreadable set", AppVersion(), today, "{\"NewMissionInfo\":[", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four keys are written anew because InitMission of the case before has changed the
        // profile.
        SaveLoadData::SaveData("missionVersion", c.version, true);
        SaveLoadData::SaveData("missionsUpdateTime", c.time, true);
        SaveLoadData::SaveData("NewMission", c.set, true);
        SaveLoadData::SaveData("currentDoneMission", "10101,10201", true);
        // A new capture for each case, opened after the saves, so the log check sees only what
        // this InitMission wrote.
        const engine::log::Capture log;
        missions->InitMission();
        ASSERT_TRUE(missions->currentNewMission);
        const auto& set = missions->currentNewMission->NewMissionInfo;
        if (c.keeps) {
            ASSERT_EQ(set.size(), 1u);
            EXPECT_EQ(set[0].id, 10101);
            // The stored text comes back as numbers in the same order.
            EXPECT_EQ(missions->currentDoneMission, (std::vector<int>{10101, 10201}));
        } else {
            EXPECT_EQ(set.size(), 3u);
            EXPECT_EQ(SavedSet().NewMissionInfo.size(), 3u);
        }
        EXPECT_EQ(log.Contains("missions"), c.warns);
        // The current version is stored in every case, also after "0.0.1"; otherwise each later
        // start would take the save for another version's and draw again.
        EXPECT_EQ(Saved("missionVersion"), AppVersion());
    }
}

TEST_F(MissionManagerTest, AnEmptyMissionTableGivesNoMissionsAndStoresNone) {
    // Emptied after Init has filled the table, so the manager finds a database that has no rows.
    database->newMission.NewMissionInfo.clear();
    const engine::log::Capture log;
    missions->InitMission();
    // The set exists but is empty, which differs from the state before InitMission, when there is
    // no set at all.
    ASSERT_TRUE(missions->currentNewMission);
    EXPECT_TRUE(missions->currentNewMission->NewMissionInfo.empty());
    EXPECT_TRUE(Saved("NewMission").empty());
    EXPECT_TRUE(log.Contains("no rows"));
    missions->UpdateMission(MissionKindID::RollDown, 5);  // nothing to advance
    EXPECT_TRUE(Saved("NewMission").empty());
}

}  // namespace
}  // namespace qv
