// The cloud save, one case per row, each in a fresh game: what a pause uploads and in how many
// requests, which keys a success takes off the list, the restore of sound and unsound values,
// the migration at creation and the logout against a peer that never answers.
#include "online/ServerSaveData.h"

#include "online/AdIronSourcesManager.h"
#include "online/PlayFabManager.h"
#include "screens/GuideManager.h"
#include "state/CloudKeys.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/ScriptedBackend.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace errors = clients::backend_errors;
using Keys = std::vector<std::string>;

// Declared ahead because a case's function takes the fixture, while the fixture is parameterized
// by the case.
class CloudSaveTest;

struct CloudCase {
    const char* name;
    std::function<void(CloudSaveTest&)> run;
};

// GoogleTest finds this by its name and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const CloudCase& c, std::ostream* out) { *out << c.name; }

class CloudSaveTest : public test::GameTest, public ::testing::WithParamInterface<CloudCase> {
public:
    // The backend is put in place before the manager is built, and the login is answered here, so
    // each case starts logged in and its requests reach the scripted backend.
    void SetUp() override {
        sandbox.UseClients({.backend = &backend});
        Modules::playFabManager = std::make_unique<PlayFabManager>();
        Modules::playFabManager->Login("device", nullptr);
        backend.AcceptLogin("PF-1");
    }
    test::GameSandbox& Game() { return sandbox; }
    // Creating the component already has effects: it loads the stored key list and may migrate.
    // Whatever a case wants found in the store has to be saved before this runs.
    ServerSaveData& MakeCloud() {
        return sandbox.World().CreateObject("ServerSaveData").AddComponent<ServerSaveData>();
    }
    ServerSaveData& Cloud() {
        // Made at the first use, not in SetUp, so a case can prepare the store first. A case that
        // reaches the cloud save only through Modules or a pause calls Cloud once beforehand to
        // create it.
        if (!cloud) cloud = &MakeCloud();
        return *cloud;
    }
    void Pause() {
        sandbox.World().SetApplicationPaused(true);
        sandbox.World().SetApplicationPaused(false);
    }
    // The keys of update `i`, in the map's order.
    Keys Sent(std::size_t i) const {
        Keys keys;
        for (const auto& [key, value] : backend.updates.at(i).data) keys.push_back(key);
        return keys;
    }
    std::string SentValue(std::size_t i, const std::string& key) const { return backend.updates.at(i).data.at(key); }
    void Answer(std::size_t i, bool ok) {
        // Answers may be given in any order, since each update keeps its own callback. The 3 is
        // the data version that goes with the answer.
        backend.updates.at(i).done(ok ? clients::BackendStatus{} : errors::Make(errors::kInternalError, "down"), 3);
    }
    void RegisterAll() {
        for (const std::string_view key : CloudKeys::kCatalogue) Cloud().RegisterSaveKey(std::string(key));
    }
    static Keys Catalogue() { return {CloudKeys::kCatalogue.begin(), CloudKeys::kCatalogue.end()}; }

    test::ScriptedBackend backend;
    ServerSaveData* cloud = nullptr;
};

TEST_P(CloudSaveTest, Case) { GetParam().run(*this); }

const CloudCase kCases[] = {
    {"APauseWithNothingChangedStillSendsOneEmptyUpdate",
     [](CloudSaveTest& t) {
         t.Cloud();
         t.Pause();
         ASSERT_EQ(t.backend.updates.size(), 1u);
         EXPECT_TRUE(t.backend.updates[0].data.empty());
         EXPECT_EQ(t.backend.updates[0].permission, clients::DataPermission::Public);
         t.Answer(0, true);
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
     }},
    {"FifteenKeysGoAsTenAndFiveAndBothSuccessesEmptyTheList",
     [](CloudSaveTest& t) {
         // The value of GuideId comes from this manager. Without it that key would be left out,
         // and the second request would carry four keys instead of five.
         t.Game().World().CreateObject("Guide").AddComponent<GuideManager>();
         t.RegisterAll();
         t.Pause();
         ASSERT_EQ(t.backend.updates.size(), 2u);
         // The fifteen keys are cut in the order of the list: ten in the first request, the other
         // five in the second.
         EXPECT_EQ(t.backend.updates[0].data.size(), 10u);
         EXPECT_EQ(t.backend.updates[1].data.size(), 5u);
         EXPECT_TRUE(t.backend.updates[1].data.contains("HighestMile"));
         t.Answer(0, true);
         t.Answer(1, true);
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
         EXPECT_EQ(SaveLoadData::LoadData("RegisterKey", true), "");
     }},
    {"OnlyTheSecondBatchSucceedingLeavesTheFirstTenListed",
     [](CloudSaveTest& t) {
         t.Game().World().CreateObject("Guide").AddComponent<GuideManager>();
         t.RegisterAll();
         t.Pause();
         // The second request is answered first, and with success, while the first one fails. Each
         // answer must take off only the keys of its own request, whatever the order.
         t.Answer(1, true);
         t.Answer(0, false);
         const Keys all = CloudSaveTest::Catalogue();
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys(all.begin(), all.begin() + 10));
         // Stored, so the next start uploads them too.
         EXPECT_EQ(SaveLoadData::LoadData("RegisterKey", true), R"({"keys":["Coins","Keys","SkisCount","HeadStart",)"
                                                                 R"("ScoreBooster","Items","GuideId","ItemLevel","Heros","Skiss"]})");
     }},
    {"RegisteringAListedKeyAgainWritesNothing",
     [](CloudSaveTest& t) {
         t.Cloud().RegisterSaveKey("Coins");
         // The stored list is overwritten with a marker that a new write would replace, so the
         // marker's survival proves that the second registration wrote nothing.
         t.Game().Store().SetString("RegisterKey", "marker");
         t.Cloud().RegisterSaveKey("Coins");
         EXPECT_EQ(t.Game().Store().GetString("RegisterKey", ""), "marker");
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys{"Coins"});
     }},
    {"APauseWhileAnAdShowsUploadsNothing",
     [](CloudSaveTest& t) {
         t.Cloud().RegisterSaveKey("Coins");
         t.Game().World().CreateObject("Ads").AddComponent<AdIronSourcesManager>().isShowAD = true;
         t.Pause();
         // The pause itself still happens, but it sends nothing, not even an empty update, and the
         // key stays listed for a later pause.
         EXPECT_TRUE(t.backend.updates.empty());
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys{"Coins"});
     }},
    {"TheUKeyUploads",
     [](CloudSaveTest& t) {
         t.Cloud().RegisterSaveKey("Coins");
         t.Game().Driver().KeyDown("U");
         t.Game().Driver().StepFrame();
         ASSERT_EQ(t.backend.updates.size(), 1u);
         EXPECT_EQ(t.Sent(0), Keys{"Coins"});
     }},
    // A group whose source does not exist yet stays listed and goes up once it does.
    {"GuideIdWithoutATutorialManagerIsLeftOutAndStaysListed",
     [](CloudSaveTest& t) {
         t.Cloud().RegisterSaveKey("GuideId");
         t.Cloud().RegisterSaveKey("Coins");
         t.Pause();
         // The upload does not wait for the missing source: Coins goes alone, and its success
         // takes off Coins but not GuideId, which was not sent.
         EXPECT_EQ(t.Sent(0), Keys{"Coins"});
         t.Answer(0, true);
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys{"GuideId"});

         t.Game().World().CreateObject("Guide").AddComponent<GuideManager>().currentExcuteGuideId = 1005;
         t.Pause();
         EXPECT_EQ(t.SentValue(1, "GuideId"), "1005");
         t.Answer(1, true);
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
     }},
    {"AFailedUploadKeepsItsKeysForTheNextPause",
     [](CloudSaveTest& t) {
         t.Cloud().RegisterSaveKey("Keys");
         t.Pause();
         t.Answer(0, false);
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys{"Keys"});
         t.Pause();
         // The next pause builds its request from the list again, so the failed key goes up
         // without being registered a second time.
         EXPECT_EQ(t.Sent(1), Keys{"Keys"});
     }},
    // The value that changed while its upload was in flight is newer than the one that went up.
    {"AKeyChangedInFlightStaysListedAndGoesUpNextTime",
     [](CloudSaveTest& t) {
         // The component must exist before SaveCoin, which is what marks Coins as changed.
         t.Cloud();
         Modules::totalCoin = 10;
         Modules::SaveCoin();
         t.Pause();
         Modules::totalCoin = 25;
         Modules::SaveCoin();
         t.Answer(0, true);
         // The request carried 10 and the coins are 25 by now. If its success took the key off the
         // list, the 25 would stay on this device until the coins changed again.
         EXPECT_EQ(t.Cloud().ChangedKeys(), Keys{"Coins"});
         t.Pause();
         EXPECT_EQ(t.SentValue(1, "Coins"), "25");
     }},
    // One upload in flight at a time: a second pause waits for the first answer, then sends
    // what is marked, with the values of then.
    {"APauseDuringAnUploadWaitsForItsAnswer",
     [](CloudSaveTest& t) {
         t.Cloud();
         Modules::totalCoin = 10;
         Modules::SaveCoin();
         t.Pause();
         EXPECT_TRUE(t.Game().World().exitHeld());  // a quit now would wait for it
         Modules::totalKey = 4;
         Modules::SaveKey();
         t.Pause();
         // The second pause sends nothing yet; it is only remembered, and the answer to the first
         // request sets it off.
         EXPECT_EQ(t.backend.updates.size(), 1u);
         Modules::totalKey = 6;
         Modules::SaveKey();
         t.Answer(0, true);
         ASSERT_EQ(t.backend.updates.size(), 2u);
         EXPECT_EQ(t.Sent(1), Keys{"Keys"});
         // The value is read when the request is built, not at the pause that asked for it, so 6
         // goes up and not 4. Coins is absent because the first success already took it off.
         EXPECT_EQ(t.SentValue(1, "Keys"), "6");
         t.Answer(1, true);
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
         // The hold on quitting ends only once the waiting upload is answered too.
         EXPECT_FALSE(t.Game().World().exitHeld());
     }},
    {"AnUpgradeStringRestoresItsLeadingLevelsAndIgnoresExtraParts",
     [](CloudSaveTest& t) {
         // Set to a value the restored text does not contain, so a level overwritten by mistake
         // would show.
         Modules::levelUpgradeMagnet = 5;
         // Levels are matched by place: 3 goes to the rocket and 2 to the power. The text ends
         // there, so the magnet keeps its 5.
         t.Cloud().RestoreAnswer(true, ServerSaveData::DataMap{{"ItemLevel", "3;2"}});
         EXPECT_EQ(Modules::levelUpgradeRocket, 3);
         EXPECT_EQ(Modules::levelUpgradePower, 2);
         EXPECT_EQ(Modules::levelUpgradeMagnet, 5);
         // The sixth part, 4, is the level of the skis. The two parts after it have no level to go
         // to and are ignored.
         t.Cloud().RestoreAnswer(true, ServerSaveData::DataMap{{"ItemLevel", "1;1;1;1;1;4;6;6"}});
         EXPECT_EQ(Modules::levelUpgradeSkis, 4);
         EXPECT_EQ(Modules::levelUpgradeMagnet, 1);
     }},
    // Public data another device wrote: what is not sound is skipped with a log line and the
    // rest restores.
    {"TheRestoreSkipsUnsoundValuesAndRestoresTheRest",
     [](CloudSaveTest& t) {
         // These starting values differ from what the answer offers, so an unchanged field proves
         // that its value was refused and not merely equal.
         Modules::totalCoin = 7;
         Modules::totalKey = 8;
         Modules::totalSkis = 9;
         Modules::levelUpgradeRocket = 1;
         const engine::log::Capture log;
         // ItemLevel is judged part by part: the 7 is refused and logged as upgrade level 0,
         // counted from zero, while the 2 behind it still reaches the power level.
         t.Cloud().RestoreAnswer(true, ServerSaveData::DataMap{
                                           {"Coins", "-5"},
                                           {"Keys", "1.5"},
                                           {"SkisCount", "99999999999"},  // beyond 32 bits
                                           {"HeadStart", "4"},
                                           {"ItemLevel", "7;2"},
                                           {"Items", "{not json"},
                                           {"Heros", "30001;x"},
                                           {"TotalScore", "1200"},
                                           {"ScoreBooster", ""},  // empty values are skipped quietly
                                       });
         EXPECT_EQ(Modules::totalCoin, 7);
         EXPECT_EQ(Modules::totalKey, 8);
         EXPECT_EQ(Modules::totalSkis, 9);
         EXPECT_EQ(Modules::totalHeadStart, 4);
         EXPECT_EQ(Modules::levelUpgradeRocket, 1);
         EXPECT_EQ(Modules::levelUpgradePower, 2);
         EXPECT_EQ(Modules::totalScore, 1200.0f);
         // A restored value is also written to the local store, so it is there at the next start
         // and not only in memory.
         EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "4");
         for (const char* key : {"\"Coins\"", "\"Keys\"", "\"SkisCount\"", "\"Items\"", "\"Heros\""}) {
             EXPECT_TRUE(log.Contains(std::string("cloud restore skips ") + key)) << key;
         }
         EXPECT_TRUE(log.Contains("upgrade level 0"));
     }},
    {"BagRowsOutsideTheEventItemsOrNegativeAreNotGranted",
     [](CloudSaveTest& t) {
         // Both are noted before the restore, because the check is that nothing was granted and
         // not that they have some fixed value.
         const std::vector<int> cloths = Modules::listHeroClothUnlock;
         const int boxes = Modules::currentGameBoxCount;
         const engine::log::Capture log;
         // The first row has a good count but an id that may not be granted from a bag, and the
         // second has a negative count. Each is refused with a log line that names its id.
         t.Cloud().RestoreAnswer(
             true, ServerSaveData::DataMap{{"Items", R"({"bagDatas":[{"uniqueId":1,"id":30004,"count":1},)"
                                                     R"({"uniqueId":2,"id":20007,"count":-3},)"
                                                     R"({"uniqueId":3,"id":60003,"count":2}]})"}});
         EXPECT_EQ(Modules::listHeroClothUnlock, cloths);
         EXPECT_EQ(Modules::currentGameBoxCount, boxes);
         for (const BagData& row : Modules::bag.BagInfo) EXPECT_GE(row.count, 0) << row.id;
         EXPECT_TRUE(log.Contains("bag row of id 30004"));
         EXPECT_TRUE(log.Contains("bag row of id 20007 and count -3"));
     }},
    {"AFirstStartAfterTheUpdateRegistersEveryKeyOnce",
     [](CloudSaveTest& t) {
         // The stored NO marks the tutorial as passed, which the migration requires; the case
         // after this one leaves it out and nothing is migrated. It must be saved before Cloud
         // creates the component.
         SaveLoadData::SaveData("SaveGameGuide", "NO", true);
         SaveLoadData::SaveData("SeasonMilestone", "840", true);
         ServerSaveData& migrated = t.Cloud();
         EXPECT_EQ(migrated.ChangedKeys(), CloudSaveTest::Catalogue());
         EXPECT_TRUE(migrated.needUpdateGlobalRank);
         // The migration sets the old season milestone of 840 back to 0.
         EXPECT_EQ(SaveLoadData::LoadData("SeasonMilestone", true), "0");
         EXPECT_EQ(SaveLoadData::LoadData("hasUploadData", true), "YES");
         EXPECT_EQ(SaveLoadData::LoadData("DataMigration", true), "YES");

         // The next start finds both flags and migrates nothing; the list it stored comes back.
         t.Game().World().Destroy(migrated.gameObject());
         // The destroy takes effect at the end of a frame, so one is stepped before the next
         // component is created.
         t.Game().Driver().StepFrame();
         // MakeCloud and not Cloud, because the fixture's pointer still names the component that
         // was just destroyed.
         ServerSaveData& next = t.MakeCloud();
         EXPECT_FALSE(next.needUpdateGlobalRank);
         EXPECT_EQ(next.ChangedKeys(), CloudSaveTest::Catalogue());
     }},
    {"ATutorialNotPassedMigratesNothing",
     [](CloudSaveTest& t) {
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
         EXPECT_FALSE(t.Cloud().needUpdateGlobalRank);
         EXPECT_EQ(SaveLoadData::LoadData("DataMigration", true), "");
     }},
    // Logout against a peer that never answers: the list is emptied first, the store wiped, both
    // requests sent, and the quit comes 5 s later on the game's clock, not before.
    {"LogoutAgainstASilentPeerQuitsAfterFiveSeconds",
     [](CloudSaveTest& t) {
         // The quit is timed by the world's clock, so it is fixed here and moved by hand, and the
         // case takes no real time.
         t.Game().World().wallClock().SetFixedUtcMs(1'800'000'000'000);
         t.Cloud().RegisterSaveKey("Coins");
         t.Cloud().Logout();
         EXPECT_TRUE(t.Cloud().ChangedKeys().empty());
         // The fallback text comes back, which means the key is no longer in the store at all, not
         // merely empty.
         EXPECT_EQ(t.Game().Store().GetString("RegisterKey", "gone"), "gone");
         ASSERT_EQ(t.backend.avatars.size(), 1u);
         EXPECT_EQ(t.backend.avatars[0].first, "");
         ASSERT_EQ(t.backend.updates.size(), 1u);
         // The removal names the whole catalogue, although only Coins was listed as changed.
         EXPECT_EQ(t.backend.updates[0].removed, CloudSaveTest::Catalogue());

         t.Pause();  // no upload after a logout
         EXPECT_EQ(t.backend.updates.size(), 1u);
         // The last moment before the limit: 4999 ms have passed and the game must still run. One
         // more makes 5000, and the quit follows in the next frame.
         t.Game().World().wallClock().AdvanceMs(4'999);
         t.Game().Driver().StepFrame();
         EXPECT_FALSE(t.Game().App().QuitRequested());
         t.Game().World().wallClock().AdvanceMs(1);
         t.Game().Driver().StepFrame();
         EXPECT_TRUE(t.Game().App().QuitRequested());
     }},
    {"LogoutQuitsAsSoonAsBothRequestsAnswered",
     [](CloudSaveTest& t) {
         t.Game().World().wallClock().SetFixedUtcMs(1'800'000'000'000);
         t.Cloud().Logout();
         t.Game().Driver().StepFrame();
         // One answer is not enough. The quit waits for the avatar request and the data removal,
         // and comes in the frame after the second answer, with no time gone by on the clock.
         t.backend.avatars[0].second({});
         t.Game().Driver().StepFrame();
         EXPECT_FALSE(t.Game().App().QuitRequested());
         t.Answer(0, true);
         t.Game().Driver().StepFrame();
         EXPECT_TRUE(t.Game().App().QuitRequested());
     }},
};

// GoogleTest takes these names as parts of the test names, so each must be unique and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(CloudSave, CloudSaveTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CloudCase>& info) { return std::string(info.param.name); });

TEST(CloudBatchesTest, KeysAreCutTenAtATimeWhileElevenOrMoreRemain) {
    const struct {
        std::size_t keys;
        std::vector<std::size_t> batches;
    } cases[] = {{0, {0}}, {1, {1}}, {10, {10}}, {11, {10, 1}}, {15, {10, 5}}, {20, {10, 10}}, {21, {10, 10, 1}}};
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (std::size_t i = 0; i < c.keys; ++i) entries.emplace_back("k" + std::to_string(100 + i), "v");
        std::vector<std::size_t> sizes;
        for (const auto& batch : ServerSaveData::CutIntoBatches(entries)) sizes.push_back(batch.size());
        EXPECT_EQ(sizes, c.batches) << c.keys;
    }
}

}  // namespace
}  // namespace qv
