/*
 * Starts the game's profile load, Modules::LoadDataSave, against stores of differing content and
 * checks what lands in the static fields of Modules and what is written back. A test first puts
 * keys in the sandbox store, then loads, then compares fields and keys. The profile lives in
 * statics, so a test that loads more than once calls ResetToStaticDefaults in between; otherwise
 * values left in memory could pass for values read from the store. Day stamps and time checks
 * depend on the sandbox clock, which the fixture fixes before a test body runs.
 */
#include "state/Modules.h"

#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qv {
namespace {

// 2026-03-14 15:09:26 UTC; the sandbox zone is UTC, so that is also the local reading.
constexpr std::int64_t kNowUtcMs = 1'773'500'966'000;

// Put and Saved pass the same flag to SaveLoadData, so one reads what the other wrote. Store()
// reaches the raw preferences, needed for plain integers such as the version code and for telling
// an absent key from an empty text.
class ProfileLoadTest : public test::GameTest {
protected:
    // The language table and the clock must be in place before the first load, which turns
    // language codes into indexes and stamps the current day.
    void SetUp() override {
        AllLanguages::Load(std::filesystem::path(QV_SOURCE_DIR) / "assets", Modules::coinBonusInvite);
        sandbox.Driver().SetTimeZone("UTC");
        sandbox.Driver().SetWallClockUtcMs(kNowUtcMs);
    }

    static void Put(std::string_view key, std::string_view value) { SaveLoadData::SaveData(key, value, true); }
    static std::string Saved(std::string_view key) { return SaveLoadData::LoadData(key, true); }
    engine::PreferenceStore& Store() { return sandbox.Store(); }
};

TEST_F(ProfileLoadTest, AnEmptyStoreGivesEveryDefaultAndStampsTheDay) {
    Modules::LoadDataSave();

    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);  // the static 10 is only a placeholder before the load
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::currentUseCloth, 30001);  // legacy "001" names the first cloth
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradePower + Modules::levelUpgradeMagnet +
                  Modules::levelUpgradeXPoint + Modules::levelUpgradeCable + Modules::levelUpgradeSkis,
              0);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::BGMVolume, 100);
    EXPECT_EQ(Modules::EffectVolume, 100);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::dataMissionsUse, "5;5;2;5;2;1");
    EXPECT_EQ(Modules::dataChallengeUse, "HELLO;HELLO;HELLO;HELLO;H,E,L,L,O");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    // Day, month and year without leading zeros: March is "3", not "03".
    EXPECT_EQ(Saved("SaveOldDay"), "14;3;2026");
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Saved("SaveCheckInviteFB"), "5000");
    // The fallback 0 differs from the expected 2, so a key that was not written fails here.
    EXPECT_EQ(Store().GetInt("SaveVersionCode", 0), 2);
    EXPECT_TRUE(Modules::listTextColect.empty());
    EXPECT_FALSE(Modules::todayShowRate);
    EXPECT_EQ(Modules::lastOpenGameBoxTime, 0);
    EXPECT_EQ(Modules::randomHero, -1);
    EXPECT_EQ(Modules::currentUseHeadIconId, 50001);  // the head icon and frame of a new profile
    EXPECT_EQ(Modules::currentUseFrameIconId, 50008);
    EXPECT_EQ(Modules::listHeroClothUnlock, std::vector<int>{30001});
    // No tables are loaded here: no season copy or bag is made from nothing, so none is stored
    // (StoredProgressTest has the copy made from the real table).
    EXPECT_EQ(Saved("mileState"), "");
    EXPECT_FALSE(Store().HasKey("bag"));
    EXPECT_EQ(Modules::bonusFirst + Modules::bonusWin + Modules::totalWin, 0);
    // "Play" / "Room" and a number 0..999, not saved.
    EXPECT_TRUE(Modules::namePlayOnline.starts_with("Play"));
    EXPECT_TRUE(Modules::nameRoomOnline.starts_with("Room"));
    EXPECT_EQ(Saved("NetworkNamePlay"), "");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(ProfileLoadTest, TheSavedProfileIsReadBack) {
    // The thousands comma is dropped on reading, so "12,345" gives 12345.
    Put("SaveScore", "12,345");
    Put("SaveCoin", "777");
    // No currentUseCloth is stored here, so the hero code decides: "004" becomes 30000 + 4 =
    // 30004.
    Put("SaveBodyHero", "004");
    Put("SaveHeroUnlock", "001;004");
    Put("SaveSetLanguage", "DE");
    // "0" is what a load stores once it has taken the phone's language, so here the saved DE
    // decides and gives index 3.
    Put("SaveCheckLanguage", "0");
    Put("SaveBonusWinFirst", "1;2;3");
    // Letters are stored without a separator; each character becomes one list entry.
    Put("SaveCollectLetter", "HEL");
    Put("randomHero", "1");
    Put("AllSeasonTotalScore", "4200");
    // Inner spaces go as well as the outer ones, giving "AnnLee".
    Put("NetworkNamePlay", "  Ann Lee ");
    // Set in memory, not in the store: the load must leave a name that is already there alone.
    Modules::fbName = "Kim";

    Modules::LoadDataSave();

    EXPECT_EQ(Modules::totalScore, 12345.0f);
    EXPECT_EQ(Modules::totalCoin, 777);
    EXPECT_EQ(Modules::currentUseCloth, 30004);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "004"}));
    EXPECT_EQ(Modules::indexLanguage, 3);
    EXPECT_EQ(Modules::fbName, "Kim");
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 2);
    EXPECT_EQ(Modules::totalWin, 3);
    EXPECT_EQ(Modules::listTextColect, (std::vector<std::string>{"H", "E", "L"}));
    EXPECT_EQ(Modules::randomHero, 1);
    EXPECT_EQ(Modules::AllSeasonTotalScore, 4200);
    EXPECT_EQ(Modules::namePlayOnline, "AnnLee");
}

TEST_F(ProfileLoadTest, ASavedClothWinsOverTheLegacyHeroCode) {
    Put("SaveBodyHero", "004");
    // The two keys disagree on purpose: the legacy code alone would give 30004.
    Put("currentUseCloth", "30006");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::currentUseCloth, 30006);
}

TEST_F(ProfileLoadTest, ThePhoneLanguageIsTakenOnceAndOnlyWhenTheGameKnowsIt) {
    // autoCheckAfter is the flag expected after the load: 0 when the phone's language was taken, 1
    // when the check stays open for the next start.
    struct Case {
        engine::SystemLanguage phone;
        int index;
        int autoCheckAfter;
        std::string savedLanguage;
    };
    const Case cases[] = {
        {engine::SystemLanguage::ChineseSimplified, 9, 0, "CN"},
        {engine::SystemLanguage::Russian, 0, 0, "EN"},  // every other known language gives English
        {engine::SystemLanguage::English, 0, 1, ""},    // "US" is no language code: tried again next time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phone));
        // Without a clean store and fresh statics, the "0" saved by one case would keep the next
        // from taking its phone language.
        Store().DeleteAll();
        Modules::ResetToStaticDefaults();
        GameHost::BindSystemLanguage(c.phone);

        Modules::LoadDataSave();

        EXPECT_EQ(Modules::indexLanguage, c.index);
        EXPECT_EQ(Modules::autoCheckLang, c.autoCheckAfter);
        // While the check stays open nothing is stored, so the key reads as empty rather than "1".
        EXPECT_EQ(Saved("SaveCheckLanguage"), c.autoCheckAfter == 0 ? "0" : "");
        EXPECT_EQ(Saved("SaveSetLanguage"), c.savedLanguage);
    }
}

TEST_F(ProfileLoadTest, AStoreOfAnOlderVersionLosesItsResumePoint) {
    for (const int storedVersion : {0, 1}) {
        SCOPED_TRACE(storedVersion);
        Store().DeleteAll();
        Modules::ResetToStaticDefaults();
        // Version 0 stands for a store with no version key at all, so nothing is written for it.
        if (storedVersion > 0) Store().SetInt("SaveVersionCode", storedVersion);
        Put("SaveIndexTypeTerrain", "2");
        Put("SaveIndexRunTerrain", "7");
        Put("SavePointRunTerrain", "-12346");
        Put("SaveCodeRunTerrain", "A;B");
        Put("SavePointHeroTerrain", "5000");

        Modules::LoadDataSave();

        EXPECT_EQ(Store().GetInt("SaveVersionCode", 0), 2);
        for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
            EXPECT_FALSE(Store().HasKey(key)) << key;
        }
        EXPECT_EQ(Saved("SavePointHeroTerrain"), "5000");  // not part of the wipe
        EXPECT_EQ(Modules::indexRunTerrain, 0);
        EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
        EXPECT_EQ(Modules::listCodeTerrain, "");
        EXPECT_EQ(Modules::statusGame, StatusGame::over);
    }
}

TEST_F(ProfileLoadTest, AStoreOfThisVersionKeepsItsResumePoint) {
    // Matches the version a load writes, so the wipe of the previous test does not happen. It has
    // to be stored before the load.
    Store().SetInt("SaveVersionCode", 2);
    Put("SaveIndexRunTerrain", "7");
    Put("SavePointRunTerrain", "-12346");
    Put("SaveCodeRunTerrain", "A;B");
    Put("SavePointHeroTerrain", "5000");

    Modules::LoadDataSave();

    EXPECT_EQ(Modules::indexRunTerrain, 7);
    // "-12346" is read as 12346 / 1000 = 12.346 and then negated; the tolerance covers float
    // rounding.
    EXPECT_NEAR(Modules::pointRunTerrain, -12.346f, 1e-4f);  // thousandths, the sign taken off first
    EXPECT_EQ(Modules::listCodeTerrain, "A;B");
    EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);  // the hero always starts on the ground
}

TEST_F(ProfileLoadTest, ASecondStartOnTheSameDayKeepsTheDailyState) {
    Modules::LoadDataSave();
    // Any amount other than the daily 5000 would do: it shows whether the second load kept the
    // stored value or renewed it.
    Modules::coinMaxInvite = 1200;
    Modules::SaveCheckInviteFB();
    Modules::ResetToStaticDefaults();

    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    sandbox.Driver().AdvanceWallClockMs(24LL * 3600 * 1000);  // the next day
    Modules::ResetToStaticDefaults();
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Saved("SaveOldDay"), "15;3;2026");
}

TEST_F(ProfileLoadTest, StampsAreReadAsSigned64BitNumbersAndABadOneFallsBack) {
    // 15:09:26 is 54,566 seconds, so midnight is 1,773,446,400,000.
    const std::int64_t midnight = kNowUtcMs - (15 * 3600 + 9 * 60 + 26) * 1000LL;  // 2026-03-14 00:00
    Put("todayShowRateTime", std::to_string(midnight));
    Put("lastSevenDaySignTime", "1773500966000");
    // Digits followed by letters count as a bad number: the result is 0, not 12.
    Put("lastOpenGameBoxTime", "12abc");
    Put("lastOpenFreeBoxTime", "99999999999999999999");  // beyond 64 bits
    Put("TurntableFreeTime", "");
    // Must exist before the load, whose messages it collects.
    engine::log::Capture log;

    Modules::LoadDataSave();

    EXPECT_TRUE(Modules::todayShowRate);  // not before today's midnight
    // Far above the 32-bit limit of 2,147,483,647, so a narrower read would show.
    EXPECT_EQ(Modules::lastSevenDaySignTime, 1'773'500'966'000);
    EXPECT_EQ(Modules::lastOpenGameBoxTime, 0);
    EXPECT_EQ(Modules::lastOpenFreeBoxTime, 0);
    EXPECT_EQ(Modules::lastFreeTime, 0);
    EXPECT_TRUE(log.Contains("lastOpenGameBoxTime"));
    EXPECT_TRUE(log.Contains("lastOpenFreeBoxTime"));

    // One millisecond earlier belongs to yesterday, which pins the boundary at exactly midnight.
    Put("todayShowRateTime", std::to_string(midnight - 1));
    Modules::ResetToStaticDefaults();
    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::todayShowRate);
}

TEST_F(ProfileLoadTest, DateStampsRoundTripAndAMissingOneIsNow) {
    // Nothing has been stamped under GetKey yet, so the parts returned are those of the sandbox
    // clock.
    const engine::LocalDate never = Modules::LoadOldDateTime("GetKey");
    EXPECT_EQ(never.year, 2026);
    EXPECT_EQ(never.month, 3);
    EXPECT_EQ(never.day, 14);
    EXPECT_EQ(never.hour, 15);
    EXPECT_EQ(never.minute, 9);
    EXPECT_EQ(never.second, 26);

    Modules::SaveNewDateTime("GetSkis");
    EXPECT_EQ(Store().GetInt("GetSkisYear", 0), 2026);
    // The fallback is -1 because 0 is a valid second.
    EXPECT_EQ(Store().GetInt("GetSkisSecond", -1), 26);
    sandbox.Driver().AdvanceWallClockMs(3'600'000);
    const engine::LocalDate stamped = Modules::LoadOldDateTime("GetSkis");
    EXPECT_EQ(stamped.hour, 15);  // the stamp, not the clock an hour later
    EXPECT_EQ(stamped.minute, 9);

    // The date keys are plain integers without a copy: an edited one gives the current date-time.
    for (const auto& [part, value] : {std::pair{"Month", 13}, std::pair{"Day", 30}, std::pair{"Hour", 24}}) {
        SCOPED_TRACE(part);
        // A fresh stamp rewrites the parts, so the bad value from the previous pass is gone and
        // only this pass's edit is at fault.
        Modules::SaveNewDateTime("GetKey");
        Store().SetInt(std::string("GetKey") + part, value);
        // Day 30 is valid in March, so the month has to change too before the date becomes
        // impossible.
        if (std::string_view(part) == "Day") Store().SetInt("GetKeyMonth", 2);  // 30 February
        engine::log::Capture log;
        const engine::LocalDate edited = Modules::LoadOldDateTime("GetKey");
        EXPECT_EQ(edited.month, 3);
        EXPECT_EQ(edited.day, 14);
        EXPECT_EQ(edited.hour, 16);  // the clock stands an hour on
        EXPECT_TRUE(log.Contains("GetKey"));
    }
}

}  // namespace
}  // namespace qv
