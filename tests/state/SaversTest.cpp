/*
 * Runs the Modules savers against a sandboxed store and checks the three things a save can leave
 * behind: the text under its key, an enciphered copy under the key plus "mh", and a group name in
 * the cloud component's list of changes. A table supplies the savers, and one loop sets the static
 * Modules fields, saves, and reads the store and the marks back. The other tests cover what the
 * table cannot: marks that outlive their component, a board added twice, and pages that follow a
 * save only while they are active. Since the savers read static state, the fields have to be set
 * before the call.
 */
#include "state/Modules.h"

#include "meta/PageShopItems.h"
#include "online/ServerSaveData.h"
#include "screens/PageMainGame.h"
#include "screens/TopMenuPannel.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/MainGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

class SaversTest : public test::GameTest {
protected:
    // The cloud component must be in the world before a saver runs, because a save made without
    // one is written but leaves no mark.
    void SetUp() override {
        engine::GameObject& holder = sandbox.World().CreateObject("CloudSave");
        cloud = &holder.AddComponent<ServerSaveData>();
    }
    ServerSaveData* cloud = nullptr;
};

// One row of the table. prepare sets the Modules fields, save runs the saver, and the two stay
// apart so the loop can clear the store and note the marks first. A saver may write several keys,
// so written is a list.
struct SaverCase {
    const char* saver;
    std::function<void()> prepare;
    std::function<void()> save;
    std::vector<std::pair<std::string, std::string>> written;  // key, text read back
    // Compared with the names in ChangedKeys. Several savers may share one group, as the six level
    // savers share "ItemLevel".
    const char* cloudGroup;                                     // "" when the saver marks none
};

std::vector<SaverCase> Catalogue() {
    using M = Modules;
    // Savers without parameters are stored directly. Those that take the new value as an argument
    // are wrapped in a lambda, and their prepare step is empty because the call itself brings the
    // value. A zero balance is included, as it must be written as "0" and not be left out.
    return {
        {"SaveCoin", [] { M::totalCoin = 0; }, M::SaveCoin, {{"SaveCoin", "0"}}, "Coins"},
        {"SaveKey", [] { M::totalKey = 12; }, M::SaveKey, {{"SaveKey", "12"}}, "Keys"},
        {"SaveSkis", [] { M::totalSkis = 7; }, M::SaveSkis, {{"SaveSkis", "7"}}, "SkisCount"},
        {"SaveHeadStart", [] { M::totalHeadStart = 3; }, M::SaveHeadStart, {{"SaveHeadStart", "3"}}, "HeadStart"},
        {"SaveScoreBooster", [] { M::totalScoreBooster = 2; }, M::SaveScoreBooster, {{"SaveScoreBooster", "2"}}, "ScoreBooster"},
        // The whole part only: 987.6 is saved as 987.
        {"SaveScore", [] { M::totalScore = 987.6f; }, M::SaveScore, {{"SaveScore", "987"}}, "TotalScore"},
        {"SaveLevelRocket", [] { M::levelUpgradeRocket = 1; }, M::SaveLevelRocket, {{"SaveLevelRocket", "1"}}, "ItemLevel"},
        {"SaveLevelPower", [] { M::levelUpgradePower = 2; }, M::SaveLevelPower, {{"SaveLevelPower", "2"}}, "ItemLevel"},
        {"SaveLevelMagnet", [] { M::levelUpgradeMagnet = 3; }, M::SaveLevelMagnet, {{"SaveLevelMagnet", "3"}}, "ItemLevel"},
        {"SaveLevelXPoint", [] { M::levelUpgradeXPoint = 4; }, M::SaveLevelXPoint, {{"SaveLevelXPoint", "4"}}, "ItemLevel"},
        {"SaveLevelCable", [] { M::levelUpgradeCable = 5; }, M::SaveLevelCable, {{"SaveLevelCable", "5"}}, "ItemLevel"},
        {"SaveLevelSkis", [] { M::levelUpgradeSkis = 6; }, M::SaveLevelSkis, {{"SaveLevelSkis", "6"}}, "ItemLevel"},
        {"SaveBodyHero", [] { M::currentUseCloth = 30004; }, M::SaveBodyHero, {{"currentUseCloth", "30004"}}, ""},
        {"SaveSkisHero", [] { M::codeSkisUse = "003"; }, M::SaveSkisHero, {{"SaveSkisHero", "003"}}, ""},
        {"SaveListSkisUnlock", [] { M::listSkisUnlock = {"001", "004"}; }, M::SaveListSkisUnlock,
         {{"SaveSkisUnlock", "001;004"}}, "Skiss"},
        {"SaveUnlockHeroCloth", [] { M::listHeroClothUnlock = {30001, 30003}; }, M::SaveUnlockHeroCloth,
         {{"listHeroClothUnlock", "30001;30003"}}, ""},
        {"SaveListFrameIconUnlock", [] { M::unlockFrame = {50008, 50010}; }, M::SaveListFrameIconUnlock,
         {{"unlockFrameList", "50008;50010"}}, "FrameIcon"},
        {"ChangeUseHeadIcon", [] {}, [] { M::ChangeUseHeadIcon(50003); }, {{"currentUseHeadIconId", "50003"}}, ""},
        {"ChangeUseFrameIcon", [] {}, [] { M::ChangeUseFrameIcon(50009); }, {{"currentUseFrameIconId", "50009"}}, ""},
        {"SaveBagData", [] { M::bag.BagInfo = {{1, 20006, 4}, {2, 20008, 0}}; }, M::SaveBagData,
         {{"bag", R"({"BagInfo":[{"uniqueId":1,"id":20006,"count":4},{"uniqueId":2,"id":20008,"count":0}]})"}}, ""},
        {"SaveSettingValue",
         [] {
             // One call writes eight keys. Seven hold their number as text, but the language index
             // is turned into a code, so 9 is stored as "CN".
             M::indexLanguage = 9;
             M::volumeBackground = 0;
             M::volumeAction = 1;
             M::reducedEffect = 2;
             M::skyEffect = 1;
             M::valueSensitivity = 75;
             M::countryEnemy = 0;
             M::curvedWorld = 0;
         },
         M::SaveSettingValue,
         {{"SaveSetLanguage", "CN"}, {"SaveSetVolumeBG", "0"}, {"SaveSetVolumeAT", "1"}, {"SaveReducedEffect", "2"},
          {"SaveSkyEffect", "1"}, {"SaveSensitivity", "75"}, {"SaveCountryEnemy", "0"}, {"SaveCurvedWorld", "0"}},
         ""},
        {"SaveVolume", [] { M::BGMVolume = 40; M::EffectVolume = 70; }, M::SaveVolume,
         {{"SaveBGMVolume", "40"}, {"SaveEffectVolume", "70"}}, ""},
        {"SaveCheckLanguage", [] { M::autoCheckLang = 0; }, M::SaveCheckLanguage, {{"SaveCheckLanguage", "0"}}, ""},
        {"SaveRateGame", [] { M::clickRate = 1; }, M::SaveRateGame, {{"SaveRateGame", "1"}}, ""},
        {"SaveCheckInviteFB", [] { M::coinMaxInvite = 4700; }, M::SaveCheckInviteFB, {{"SaveCheckInviteFB", "4700"}}, ""},
        {"SaveBonusWinFirst", [] { M::bonusFirst = 1; M::bonusWin = 2; M::totalWin = 3; }, M::SaveBonusWinFirst,
         {{"SaveBonusWinFirst", "1;2;3"}}, ""},
        {"SaveBonusFacebook", [] { M::bonusFacebook = "Yes"; }, M::SaveBonusFacebook, {{"SaveBonusFacebook", "Yes"}}, ""},
        {"SaveGameGuide", [] { M::gameGuide = "NO"; }, M::SaveGameGuide, {{"SaveGameGuide", "NO"}}, ""},
        {"SaveDataMissions", [] { M::dataMissionsUse = "5;5;2;5;2;1"; }, M::SaveDataMissions,
         {{"SaveDataMissions", "5;5;2;5;2;1"}}, ""},
        {"SaveDataChallenge", [] { M::dataChallengeUse = "A;B;RUN;1;1,2"; }, M::SaveDataChallenge,
         {{"SaveDataChallenge", "A;B;RUN;1;1,2"}}, ""},
        {"SaveDataMissionsOld", [] { M::dataMissionsOld = "old"; }, M::SaveDataMissionsOld, {{"SaveDataMissionsOld", "old"}}, ""},
        {"SaveDataChallengeOld", [] { M::dataChallengeOld = "older"; }, M::SaveDataChallengeOld,
         {{"SaveDataChallengeOld", "older"}}, ""},
        {"SaveCollectLetter", [] { M::listTextColect = {"H", "E", "L"}; }, M::SaveCollectLetter, {{"SaveCollectLetter", "HEL"}}, ""},
        {"SaveLetterMissionIndex", [] { M::LetterMissionIndex = 4; }, M::SaveLetterMissionIndex, {{"LetterMissionIndex", "4"}}, ""},
        {"SaveNetworkNamePlay", [] { M::namePlayOnline = "Play42"; }, M::SaveNetworkNamePlay, {{"NetworkNamePlay", "Play42"}}, ""},
        {"SaveNetworkNameRoom", [] { M::nameRoomOnline = "Room7"; }, M::SaveNetworkNameRoom, {{"NetworkNameRoom", "Room7"}}, ""},
        {"SaveIndexTypeTerrain", [] { M::indexTypeTerrain = 2; }, M::SaveIndexTypeTerrain, {{"SaveIndexTypeTerrain", "2"}}, ""},
        {"SaveIndexRunTerrain", [] { M::indexRunTerrain = 11; }, M::SaveIndexRunTerrain, {{"SaveIndexRunTerrain", "11"}}, ""},
        // round(-12.3456 * 1000) = round(-12345.6) = -12346.
        {"SavePointRunTerrain", [] { M::pointRunTerrain = -12.3456f; }, M::SavePointRunTerrain,
         {{"SavePointRunTerrain", "-12346"}}, ""},
        {"SavePointHeroTerrain", [] { M::pointHeroTerrain = 0.0f; }, M::SavePointHeroTerrain, {{"SavePointHeroTerrain", "0"}}, ""},
        {"SaveCodeRunTerrain", [] { M::listCodeTerrain = "A01;B02;C03"; }, M::SaveCodeRunTerrain,
         {{"SaveCodeRunTerrain", "A01;B02;C03"}}, ""},
    };
}

TEST_F(SaversTest, EverySaverWritesItsKeyItsCopyAndItsCloudMark) {
    for (const SaverCase& c : Catalogue()) {
        // Clearing the store for each row means that a text found afterwards was written by this
        // saver and not left by an earlier one.
        sandbox.Store().DeleteAll();
        // Taken as a copy, so the list from before the save stays unchanged while the saver adds
        // to the live one.
        const std::vector<std::string> marksBefore = cloud->ChangedKeys();
        c.prepare();
        c.save();
        for (const auto& [key, text] : c.written) {
            EXPECT_EQ(sandbox.Store().GetString(key), text) << c.saver << " " << key;
            // The raw copy is checked as well as the checked read: it must exist and differ from
            // the plain text, which shows that it was enciphered. LoadData then confirms that
            // value and copy belong together.
            const std::string copy = sandbox.Store().GetString(key + "mh");
            EXPECT_FALSE(copy.empty()) << c.saver << " " << key;
            EXPECT_NE(copy, text) << c.saver << " " << key;
            EXPECT_EQ(SaveLoadData::LoadData(key, true), text) << c.saver << " " << key;
        }
        const std::vector<std::string>& marks = cloud->ChangedKeys();
        // The group is wrapped in std::string because comparing the char pointer with "" would
        // compare addresses, not text.
        if (std::string(c.cloudGroup).empty()) {
            EXPECT_EQ(marks, marksBefore) << c.saver << " marks no cloud group";
        } else {
            EXPECT_NE(std::find(marks.begin(), marks.end(), c.cloudGroup), marks.end()) << c.saver;
            // A group may be listed only once, however many savers share it. If "ItemLevel" is
            // marked by SaveLevelRocket, the SaveLevelPower row finds it in marksBefore and must
            // add 0; a group not yet listed must add exactly 1. Should the list ever shrink, the
            // unsigned difference wraps to a huge number and the check still fails.
            const std::size_t added = marks.size() - marksBefore.size();
            const bool alreadyMarked =
                std::find(marksBefore.begin(), marksBefore.end(), c.cloudGroup) != marksBefore.end();
            EXPECT_EQ(added, alreadyMarked ? 0u : 1u) << c.saver;
        }
    }
}

TEST_F(SaversTest, CloudMarksAreStoredOnceEachAndSurviveARestart) {
    Modules::SaveCoin();
    Modules::SaveCoin();
    Modules::SaveKey();
    // Two coin saves leave a single "Coins", and the names keep the order in which they were first
    // marked.
    EXPECT_EQ(SaveLoadData::LoadData("RegisterKey", true), R"({"keys":["Coins","Keys"]})");
    // A frame is stepped after Destroy so that the removal has taken effect before Instance is
    // read. The fixture's cloud pointer must not be used from here on.
    sandbox.World().Destroy(cloud->gameObject());
    sandbox.Driver().StepFrame();
    EXPECT_EQ(ServerSaveData::Instance(), nullptr);
    Modules::SaveSkis();  // no cloud save: written, nothing marked
    EXPECT_EQ(SaveLoadData::LoadData("RegisterKey", true), R"({"keys":["Coins","Keys"]})");
    // No saver has run since this component was created, so the names it lists can only come from
    // the stored RegisterKey.
    auto& again = sandbox.World().CreateObject("CloudSave").AddComponent<ServerSaveData>();
    EXPECT_EQ(again.ChangedKeys(), (std::vector<std::string>{"Coins", "Keys"}));
}

TEST_F(SaversTest, AddNewSkisAddsABoardOnce) {
    Modules::AddNewSkis("003");
    Modules::AddNewSkis("003");
    // "001" is there without being added by the test, so the list starts with one board. The
    // second "003" changes neither the list nor the stored text.
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "003"}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;003");
}

TEST_F(SaversTest, SaversRefreshOnlyThePagesOnScreen) {
    engine::World& world = sandbox.World();
    // Each page component sits on a child of its root object, and Modules is given only the root.
    // A saver thus has to find the page below that root.
    engine::GameObject& topRoot = world.CreateObject("ContainTopMenu");
    engine::GameObject& barObject = world.CreateObject("ContainTopMenuCamera", &topRoot.transform());
    auto& top = barObject.AddComponent<TopMenuPannel>();
    top.skis = &world.CreateObject("Skis", &barObject.transform()).AddComponent<engine::Text>();
    top.max = &world.CreateObject("Max", &barObject.transform()).AddComponent<engine::Text>();
    engine::GameObject& shopRoot = world.CreateObject("ContainShopItem");
    auto& shop = world.CreateObject("MainCamera", &shopRoot.transform()).AddComponent<PageShopItems>();
    auto& page = test::MainGameScene::BuildMainRoot(world, std::filesystem::path(QV_SOURCE_DIR) / "assets");
    // BuildMainRoot fills containMainGame, so this reference can be taken only after the call
    // above. The other two roots are assigned by hand below.
    engine::GameObject& mainRoot = *Modules::containMainGame;
    Modules::containTopMenu = &topRoot;
    Modules::containShopItem = &shopRoot;

    Modules::totalCoin = 1200;
    Modules::totalSkis = 8;
    Modules::totalScore = 4321.9f;
    Modules::SaveCoin();
    Modules::SaveSkis();
    Modules::SaveScore();
    EXPECT_EQ(top.currentCoin, 1200);
    EXPECT_EQ(top.skis->text, "8");
    // The fraction is cut off, not rounded: 4321.9 shows as 4,321.
    EXPECT_EQ(top.max->text, "4,321");  // no count-up on this bar: shown at once
    // Three saves have run, yet the shop counts one refresh, so not every saver refreshes it.
    EXPECT_EQ(shop.redRefreshes, 1);
    EXPECT_EQ(page.skisText, "8");  // found below "CamContent", not a direct child

    // Only the roots are switched off; the page objects below are not touched themselves. The
    // savers must respect the state of the root.
    topRoot.SetActive(false);
    shopRoot.SetActive(false);
    mainRoot.SetActive(false);
    // Both balances differ from the values on screen, so a refresh of a hidden page would show up
    // in the checks below.
    Modules::totalCoin = 5;
    Modules::totalSkis = 2;
    Modules::SaveCoin();
    Modules::SaveSkis();
    EXPECT_EQ(top.currentCoin, 1200);
    EXPECT_EQ(shop.redRefreshes, 1);
    EXPECT_EQ(page.skisText, "8");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "5");  // written all the same
}

}  // namespace
}  // namespace qv
