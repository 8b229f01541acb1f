// A profile store recorded from a full save (tests/state/data/ProfileStore.tsv: every key, its
// kind, i integer or s text, and its text with \\, tab and newline escaped; integrity copies
// included) pins the stored form of the profile: a save of the same record writes exactly those
// keys and texts, and the recorded store loads back into the same record. A player's store of an
// earlier build must keep loading, so a change that renames a key or alters a stored text shows
// here.

#include "state/Modules.h"

#include "online/ServerSaveData.h"
#include "state/AllLanguages.h"
#include "state/CloudKeys.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

// 2026-03-14 15:09:26 UTC, the sandbox zone UTC.
constexpr std::int64_t kNowUtcMs = 1'773'500'966'000;

struct StoredValue {
    bool isInt = false;
    std::string text;
    bool operator==(const StoredValue&) const = default;
};
using StoreDump = std::map<std::string, StoredValue>;

std::filesystem::path FixtureFile() { return std::filesystem::path(QV_SOURCE_DIR) / "tests/state/data/ProfileStore.tsv"; }

std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return out;
}

// Every row of the store file, read straight from SQLite so no key can hide behind the API.
StoreDump DumpStoreFile(const std::filesystem::path& file) {
    StoreDump dump;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return dump;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM preferences", -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const auto column = [statement](int i) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_blob(statement, i));
            return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
        };
        dump[column(0)] = StoredValue{column(1) == "integer", column(2)};
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return dump;
}

StoreDump ReadFixture() {
    StoreDump dump;
    std::ifstream in(FixtureFile());
    EXPECT_TRUE(in) << "missing " << FixtureFile();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, kind, text;
        std::getline(fields, key, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, text);
        dump[Unescaped(key)] = StoredValue{kind == "i", Unescaped(text)};
    }
    return dump;
}

// A record unlike every default, so a value that is not read back shows.
void FillRecord() {
    using M = Modules;
    M::totalCoin = 1234;
    M::totalKey = 56;
    M::totalSkis = 7;
    M::totalHeadStart = 2;
    M::totalScoreBooster = 4;
    M::totalScore = 98765.4f;
    M::levelUpgradeRocket = 1;
    M::levelUpgradePower = 2;
    M::levelUpgradeMagnet = 3;
    M::levelUpgradeXPoint = 4;
    M::levelUpgradeCable = 5;
    M::levelUpgradeSkis = 6;
    M::currentUseCloth = 30004;
    M::codeSkisUse = "003";
    M::listSkisUnlock = {"001", "003"};
    M::listHeroClothUnlock = {30001, 30004};
    M::unlockFrame = {50008, 50010};
    M::currentUseHeadIconId = 50003;
    M::currentUseFrameIconId = 50009;
    M::bag.BagInfo = {{1, 20006, 4}, {2, 20008, 9}};
    M::indexLanguage = 9;
    M::volumeBackground = 0;
    M::volumeAction = 1;
    M::reducedEffect = 2;
    M::skyEffect = 1;
    M::valueSensitivity = 75;
    M::countryEnemy = 0;
    M::curvedWorld = 0;
    M::BGMVolume = 40;
    M::EffectVolume = 70;
    M::autoCheckLang = 0;
    M::clickRate = 1;
    M::coinMaxInvite = 4700;
    M::bonusFirst = 1;
    M::bonusWin = 2;
    M::totalWin = 3;
    M::bonusFacebook = "Yes";
    M::gameGuide = "NO";
    M::dataMissionsUse = "4;3;2;1;2;1";
    M::dataChallengeUse = "A;B;RUN;1;1,2";
    M::dataMissionsOld = "old";
    M::dataChallengeOld = "older";
    M::listTextColect = {"R", "U"};
    M::LetterMissionIndex = 4;
    M::namePlayOnline = "Play42";
    M::nameRoomOnline = "Room7";
    M::indexTypeTerrain = 2;
    M::indexRunTerrain = 11;
    M::pointRunTerrain = -12.346f;
    M::pointHeroTerrain = 1.5f;
    M::listCodeTerrain = "A01;B02";
    M::currentGameBoxCount = 3;
}

// Every saver of the record, in a fixed order (the cloud marks are stored in it).
void SaveRecord() {
    using M = Modules;
    M::SaveCoin();
    M::SaveKey();
    M::SaveSkis();
    M::SaveHeadStart();
    M::SaveScoreBooster();
    M::SaveScore();
    M::SaveLevelRocket();
    M::SaveLevelPower();
    M::SaveLevelMagnet();
    M::SaveLevelXPoint();
    M::SaveLevelCable();
    M::SaveLevelSkis();
    M::SaveBodyHero();
    M::SaveSkisHero();
    M::SaveListSkisUnlock();
    M::SaveUnlockHeroCloth();
    M::SaveListFrameIconUnlock();
    M::ChangeUseHeadIcon(M::currentUseHeadIconId);
    M::ChangeUseFrameIcon(M::currentUseFrameIconId);
    M::SaveBagData();
    M::SaveSettingValue();
    M::SaveVolume();
    M::SaveCheckLanguage();
    M::SaveRateGame();
    M::SaveCheckInviteFB();
    M::SaveBonusWinFirst();
    M::SaveBonusFacebook();
    M::SaveGameGuide();
    M::SaveDataMissions();
    M::SaveDataChallenge();
    M::SaveDataMissionsOld();
    M::SaveDataChallengeOld();
    M::SaveCollectLetter();
    M::SaveLetterMissionIndex();
    M::SaveNetworkNamePlay();
    M::SaveNetworkNameRoom();
    M::SaveIndexTypeTerrain();
    M::SaveIndexRunTerrain();
    M::SavePointRunTerrain();
    M::SavePointHeroTerrain();
    M::SaveCodeRunTerrain();
    M::SaveGameBoxCount();
}

void ExpectRecord() {
    using M = Modules;
    EXPECT_EQ(M::totalCoin, 1234);
    EXPECT_EQ(M::totalKey, 56);
    EXPECT_EQ(M::totalSkis, 7);
    EXPECT_EQ(M::totalHeadStart, 2);
    EXPECT_EQ(M::totalScoreBooster, 4);
    EXPECT_EQ(M::totalScore, 98765.0f);  // the whole part is stored
    EXPECT_EQ((std::vector<int>{M::levelUpgradeRocket, M::levelUpgradePower, M::levelUpgradeMagnet, M::levelUpgradeXPoint,
                                M::levelUpgradeCable, M::levelUpgradeSkis}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(M::currentUseCloth, 30004);
    EXPECT_EQ(M::codeSkisUse, "003");
    EXPECT_EQ(M::listSkisUnlock, (std::vector<std::string>{"001", "003"}));
    EXPECT_EQ(M::listHeroClothUnlock, (std::vector<int>{30001, 30004}));
    EXPECT_EQ(M::unlockFrame, (std::vector<int>{50008, 50010}));
    EXPECT_EQ(M::currentUseHeadIconId, 50003);
    EXPECT_EQ(M::currentUseFrameIconId, 50009);
    ASSERT_EQ(M::bag.BagInfo.size(), 2u);
    EXPECT_EQ(M::bag.BagInfo[1].id, 20008);
    EXPECT_EQ(M::bag.BagInfo[1].count, 9);
    EXPECT_EQ(M::indexLanguage, 9);
    EXPECT_EQ(M::volumeBackground, 0);
    EXPECT_EQ(M::volumeAction, 1);
    EXPECT_EQ(M::reducedEffect, 2);
    EXPECT_EQ(M::valueSensitivity, 75);
    EXPECT_EQ(M::countryEnemy, 0);
    EXPECT_EQ(M::curvedWorld, 0);
    EXPECT_EQ(M::BGMVolume, 40);
    EXPECT_EQ(M::EffectVolume, 70);
    EXPECT_EQ(M::autoCheckLang, 0);
    EXPECT_EQ(M::clickRate, 1);
    EXPECT_EQ(M::coinMaxInvite, 4700);
    EXPECT_EQ((std::vector<int>{M::bonusFirst, M::bonusWin, M::totalWin}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(M::bonusFacebook, "Yes");
    EXPECT_EQ(M::gameGuide, "NO");
    EXPECT_EQ(M::dataMissionsUse, "4;3;2;1;2;1");
    EXPECT_EQ(M::dataChallengeUse, "A;B;RUN;1;1,2");
    EXPECT_EQ(M::dataMissionsOld, "old");
    EXPECT_EQ(M::dataChallengeOld, "older");
    EXPECT_EQ(M::listTextColect, (std::vector<std::string>{"R", "U"}));
    EXPECT_EQ(M::LetterMissionIndex, 4);
    EXPECT_EQ(M::namePlayOnline, "Play42");
    EXPECT_EQ(M::nameRoomOnline, "Room7");
    EXPECT_EQ(M::indexTypeTerrain, 2);
    EXPECT_EQ(M::indexRunTerrain, 11);
    EXPECT_EQ(M::pointRunTerrain, -12.346f);
    EXPECT_EQ(M::pointHeroTerrain, 0.0f);  // kept in the store, but the hero starts on the ground
    EXPECT_EQ(M::listCodeTerrain, "A01;B02");
    EXPECT_EQ(M::currentGameBoxCount, 3);
}

class ProfileStoreTest : public test::GameTest {
protected:
    void SetUp() override {
        AllLanguages::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets", Modules::coinBonusInvite);
        sandbox.Driver().SetTimeZone("UTC");
        sandbox.Driver().SetWallClockUtcMs(kNowUtcMs);
        sandbox.World().CreateObject("CloudSave").AddComponent<ServerSaveData>();
    }

    StoreDump StoreNow() {
        sandbox.Store().Save();
        return DumpStoreFile(sandbox.StoreFile());
    }

    void ExpectSameStore(const StoreDump& written, const StoreDump& recorded) {
        for (const auto& [key, value] : recorded) {
            const auto found = written.find(key);
            if (found == written.end()) {
                ADD_FAILURE() << "not written: " << key;
            } else {
                EXPECT_EQ(found->second.text, value.text) << key;
                EXPECT_EQ(found->second.isInt, value.isInt) << key;
            }
        }
        for (const auto& [key, value] : written) {
            EXPECT_TRUE(recorded.contains(key)) << "written but not recorded: " << key << " = " << value.text;
        }
    }
};

TEST_F(ProfileStoreTest, AFullSaveWritesTheRecordedKeysAndTexts) {
    Modules::LoadDataSave();  // a first start: the day stamp, the version, the bag and the claims
    FillRecord();
    SaveRecord();
    const StoreDump written = StoreNow();
    // The recording was made when a first start without tables still stored an empty claim list;
    // a start on a table with no rows now leaves the claims alone, so those two rows are not written.
    StoreDump expected = ReadFixture();
    expected.erase("mileState");
    expected.erase("mileStatemh");
    ExpectSameStore(written, expected);
    // Every group a saver marks is one the cloud save uploads.
    ASSERT_NE(ServerSaveData::Instance(), nullptr);
    for (const std::string& group : ServerSaveData::Instance()->ChangedKeys()) {
        EXPECT_NE(std::find(CloudKeys::kCatalogue.begin(), CloudKeys::kCatalogue.end(), group), CloudKeys::kCatalogue.end())
            << group;
    }
}

TEST_F(ProfileStoreTest, TheRecordedStoreLoadsBackAndSavesUnchanged) {
    const StoreDump recorded = ReadFixture();
    ASSERT_FALSE(recorded.empty());
    for (const auto& [key, value] : recorded) {
        if (value.isInt) {
            sandbox.Store().SetInt(key, std::stoi(value.text));
        } else {
            sandbox.Store().SetString(key, value.text);
        }
    }
    Modules::LoadDataSave();
    ExpectRecord();
    for (const auto& [key, value] : recorded) {
        if (value.isInt || key.ends_with("mh")) continue;
        EXPECT_EQ(SaveLoadData::LoadData(key, true), value.text) << key << ": its integrity copy no longer matches";
    }

    Modules::pointHeroTerrain = 1.5f;  // neither is read back at load
    Modules::skyEffect = 1;
    SaveRecord();
    ExpectSameStore(StoreNow(), recorded);
}

}  // namespace
}  // namespace qv
