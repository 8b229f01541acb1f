// The profile load at start-up and the six-key date stamps of the cooldowns.

#include "state/Modules.h"

#include "online/GetCountryPlayer.h"
#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/ItemIds.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/SavedNumber.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

constexpr int kLanguageCount = static_cast<int>(AllLanguages::listLangShort.size());
constexpr int kChineseIndex = AllLanguages::kChineseIndex;

// The enciphered text under `key`, or `absent` when there is none (or its copy does not match).
std::string Read(std::string_view key, std::string_view absent = "") {
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? std::string(absent) : text;
}

int ReadNumber(std::string_view key, std::string_view absent) { return Modules::IntParseFast(Read(key, absent)); }

// One whole-number field of the record, its key and the text an absent key reads as.
struct NumberField {
    int& field;
    std::string_view key;
    std::string_view absent;
};

void ReadNumbers(std::initializer_list<NumberField> fields) {
    for (const NumberField& number : fields) number.field = ReadNumber(number.key, number.absent);
}

std::int64_t ReadStamp(std::string_view key, std::int64_t absent) {
    const std::string text = Read(key);
    return text.empty() ? absent : SavedNumber::Stamp(key, text, absent);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

int LanguageIndexOf(std::string_view code) {
    const auto& codes = AllLanguages::listLangShort;
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// A language the chooser offers (none before the text table is loaded).
bool LanguageOffered(int index) {
    const std::vector<bool> offered = AllLanguages::Table().listSupport();
    return index >= 0 && index < kLanguageCount && static_cast<std::size_t>(index) < offered.size() &&
           offered[static_cast<std::size_t>(index)];
}

// A phone language the game has a text set for picks Chinese for a Chinese phone and English
// for every other; once chosen, the detection is not tried again.
bool DetectPhoneLanguage() {
    const int index = LanguageIndexOf(GetCountryPlayer::ToCountryCode(GameHost::SystemLanguage()));
    if (!LanguageOffered(index)) return false;
    Modules::indexLanguage = index == kChineseIndex ? kChineseIndex : 0;
    Modules::autoCheckLang = 0;
    Modules::SaveCheckLanguage();
    SaveLoadData::SaveData(ProfileKeys::kLanguage,
                           AllLanguages::listLangShort[static_cast<std::size_t>(Modules::indexLanguage)], true);
    return true;
}

void UseSavedLanguage() {
    const int index = LanguageIndexOf(Read(ProfileKeys::kLanguage, "EN"));
    if (index >= 0) {
        if (LanguageOffered(index)) Modules::indexLanguage = index;
    } else if (LanguageOffered(0)) {
        Modules::indexLanguage = 0;
    }
}

void ChooseLanguage() {
    if (!(Modules::autoCheckLang == 1 && DetectPhoneLanguage())) UseSavedLanguage();
    Modules::indexLanguage = std::max(Modules::indexLanguage, 0);
}

void LoadBalances() {
    const std::string score =
        Read(ProfileKeys::kScore, std::to_string(static_cast<std::int64_t>(std::floor(Modules::totalScore))));
    Modules::totalScore = static_cast<float>(Modules::IntParseFast(score));
    ReadNumbers({{Modules::totalCoin, ProfileKeys::kCoin, "0"},
                 {Modules::totalKey, ProfileKeys::kKey, "0"},
                 {Modules::totalSkis, ProfileKeys::kSkis, "5"},
                 {Modules::totalHeadStart, ProfileKeys::kHeadStart, "3"},
                 {Modules::totalScoreBooster, ProfileKeys::kScoreBooster, "0"}});
}

void LoadHeroAndBoard() {
    // The hero codes of the first versions name the first seven cloths; a saved cloth wins.
    Modules::codeHeroUse = Read(ProfileKeys::kLegacyHeroCode, "001");
    static constexpr std::array<std::string_view, 7> legacyCodes = {"001", "002", "003", "004", "005", "006", "007"};
    const auto legacy = std::find(legacyCodes.begin(), legacyCodes.end(), Modules::codeHeroUse);
    if (legacy != legacyCodes.end()) Modules::currentUseCloth = ItemIds::kFirstCloth + static_cast<int>(legacy - legacyCodes.begin());
    if (const std::string cloth = Read(ProfileKeys::kUseCloth); !cloth.empty()) {
        Modules::currentUseCloth = Modules::IntParseFast(cloth);
    }
    Modules::codeSkisUse = Read(ProfileKeys::kUseSkis, "001");

    ReadNumbers({{Modules::levelUpgradeRocket, ProfileKeys::kLevelRocket, "0"},
                 {Modules::levelUpgradePower, ProfileKeys::kLevelPower, "0"},
                 {Modules::levelUpgradeMagnet, ProfileKeys::kLevelMagnet, "0"},
                 {Modules::levelUpgradeXPoint, ProfileKeys::kLevelXPoint, "0"},
                 {Modules::levelUpgradeCable, ProfileKeys::kLevelCable, "0"},
                 {Modules::levelUpgradeSkis, ProfileKeys::kLevelSkis, "0"}});

    Modules::listHeroUnlock = Split(Read(ProfileKeys::kLegacyHeroUnlock, "001"), ';');
    Modules::listSkisUnlock = Split(Read(ProfileKeys::kSkisUnlock, "001"), ';');
}

void LoadSettings() {
    ReadNumbers({{Modules::volumeBackground, ProfileKeys::kVolumeBackground, "1"},
                 {Modules::volumeAction, ProfileKeys::kVolumeAction, "1"},
                 {Modules::reducedEffect, ProfileKeys::kReducedEffect, "0"},
                 {Modules::valueSensitivity, ProfileKeys::kSensitivity, "60"},
                 {Modules::countryEnemy, ProfileKeys::kCountryEnemy, "1"},
                 {Modules::curvedWorld, ProfileKeys::kCurvedWorld, "1"},
                 {Modules::clickRate, ProfileKeys::kRateGame, "0"},
                 {Modules::coinMaxInvite, ProfileKeys::kInviteBudget, "5000"}});
}

// The resume point's format changed with the save version: a point of an older version would
// place the hero on the wrong segment, so it is dropped and the track starts from its beginning.
void WipeResumePointOfOlderVersion() {
    engine::PreferenceStore& store = GameHost::Store();
    if (store.GetInt(ProfileKeys::kVersionCode, 0) == Modules::versionCode) return;
    store.SetInt(ProfileKeys::kVersionCode, Modules::versionCode);
    store.Save();
    for (const std::string_view key : {ProfileKeys::kIndexTypeTerrain, ProfileKeys::kIndexRunTerrain, ProfileKeys::kPointRunTerrain,
                                       ProfileKeys::kCodeRunTerrain}) {
        SaveLoadData::DeleteVar(key);
    }
}

void LoadResumePoint() {
    Modules::indexTypeTerrain = ReadNumber(ProfileKeys::kIndexTypeTerrain, "0");
    Modules::indexRunTerrain = ReadNumber(ProfileKeys::kIndexRunTerrain, "0");
    // Thousandths, with a leading "-" for a point behind the start; every "-" goes before parsing.
    std::string point = Read(ProfileKeys::kPointRunTerrain, "0");
    const bool negative = point.starts_with('-');
    if (negative) std::erase(point, '-');
    const float value = static_cast<float>(Modules::IntParseFast(point)) / 1000.0f;
    Modules::pointRunTerrain = negative ? -value : value;
    Read(ProfileKeys::kPointHeroTerrain);  // kept in the profile, but the hero always starts on the ground
    Modules::pointHeroTerrain = 0.0f;
    Modules::listCodeTerrain = Read(ProfileKeys::kCodeRunTerrain);
}

// A new local calendar date (also after the clock went back) lets the mission and challenge
// boxes fetch new texts and restores the invitation allowance.
void ResetOnNewDay() {
    const engine::LocalDate today = GameHost::Clock().LocalNow();
    const std::vector<std::string> saved = Split(Read(ProfileKeys::kOldDay, "1;1;2000"), ';');
    const auto part = [&saved](std::size_t i) { return i < saved.size() ? Modules::IntParseFast(saved[i]) : -1; };
    if (part(0) == today.day && part(1) == today.month && part(2) == today.year) {
        Modules::newMissions = false;
        Modules::newChallenge = false;
        return;
    }
    Modules::newMissions = true;
    Modules::newChallenge = true;
    SaveLoadData::SaveData(ProfileKeys::kOldDay,
                           std::to_string(today.day) + ";" + std::to_string(today.month) + ";" +
                               std::to_string(today.year),
                           true);
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

void LoadMissionTexts() {
    Modules::dataMissionsUse = Read(ProfileKeys::kDataMissions, "5;5;2;5;2;1");
    Modules::dataChallengeUse = Read(ProfileKeys::kDataChallenge, "HELLO;HELLO;HELLO;HELLO;H,E,L,L,O");
    Modules::dataMissionsOld = Read(ProfileKeys::kDataMissionsOld);
    Modules::dataChallengeOld = Read(ProfileKeys::kDataChallengeOld);
}

// A saved online name without its blanks, or `prefix` and a number 0..999 (not saved here).
std::string OnlineName(std::string_view key, std::string_view prefix) {
    std::string name = Read(key);
    std::erase(name, ' ');
    if (name.empty()) name = std::string(prefix) + std::to_string(GameHost::Random().Range(0, 1000));
    return name;
}

void LoadOnlineAndBonus() {
    Modules::namePlayOnline = OnlineName(ProfileKeys::kNetworkNamePlay, "Play");
    Modules::nameRoomOnline = OnlineName(ProfileKeys::kNetworkNameRoom, "Room");
    const std::vector<std::string> bonus = Split(Read(ProfileKeys::kBonusWinFirst, "0;0;0"), ';');
    const auto item = [&bonus](std::size_t i) { return i < bonus.size() ? Modules::IntParseFast(bonus[i]) : 0; };
    Modules::bonusFirst = item(0);
    Modules::bonusWin = item(1);
    Modules::totalWin = item(2);
    Modules::BGMVolume = ReadNumber(ProfileKeys::kBgmVolume, "100");
    Modules::EffectVolume = ReadNumber(ProfileKeys::kEffectVolume, "100");
    Modules::LetterMissionIndex = ReadNumber(ProfileKeys::kLetterMissionIndex, "0");
    // A stamp that cannot be read counts as never shown.
    Modules::todayShowRate =
        ReadStamp(ProfileKeys::kTodayShowRate, std::numeric_limits<std::int64_t>::min()) >= Util::GetDayZeroTime(0);
}

void LoadTimers() {
    Modules::sevenDaySignCount = ReadNumber(ProfileKeys::kSevenDaySignCount, "0");
    Modules::lastSevenDaySignTime = ReadStamp(ProfileKeys::kLastSevenDaySign, 0);
}

void LoadBoxes() {
    Modules::currentGameBoxCount = ReadNumber(ProfileKeys::kGameBoxCount, "0");
    Modules::lastOpenGameBoxTime = ReadStamp(ProfileKeys::kLastOpenGameBox, 0);
    Modules::lastOpenFreeBoxTime = ReadStamp(ProfileKeys::kLastOpenFreeBox, 0);
    Modules::lastFreeTime = ReadStamp(ProfileKeys::kTurntableFree, Modules::lastFreeTime);
}

// Whether the numbers name a day of the calendar (years 1 to 9999).
bool IsCalendarDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = monthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

}  // namespace

void Modules::LoadDataSave() {
    SaveLoadData::UseDeviceKey();  // every enciphered read below depends on it
    LoadBalances();
    LoadHeroAndBoard();
    bonusFacebook = Read(ProfileKeys::kBonusFacebook, "No");
    autoCheckLang = ReadNumber(ProfileKeys::kCheckLanguage, "1");
    ChooseLanguage();
    if (fbName == "Null") fbName = AllLanguages::Text("topNoName", indexLanguage);
    LoadSettings();
    WipeResumePointOfOlderVersion();
    LoadResumePoint();
    gameGuide = Read(ProfileKeys::kGameGuide, "YES");
    ResetOnNewDay();
    LoadMissionTexts();
    LoadOnlineAndBonus();
    InitCollectLetter();
    LoadTimers();
    InitBag();
    LoadBoxes();
    InitUnlockHeroCloth();
    InitHeadFrame();
    LoadMileData();
    InitGameCount();
    if (const std::string total = Read(ProfileKeys::kAllSeasonTotalScore); !total.empty()) {
        AllSeasonTotalScore = Modules::IntParseFast(total);
    }
    // "" clears the trial hero.
    if (const std::string trial = Read(ProfileKeys::kRandomHero); !trial.empty()) randomHero = Modules::IntParseFast(trial);
    // The main page resets the game when it first starts.
    statusGame = StatusGame::over;
}

void Modules::SaveNewDateTime(const std::string& firstSave) {
    const engine::LocalDate now = GameHost::Clock().LocalNow();
    engine::PreferenceStore& store = GameHost::Store();
    store.SetInt(firstSave + "Year", now.year);
    store.SetInt(firstSave + "Month", now.month);
    store.SetInt(firstSave + "Day", now.day);
    store.SetInt(firstSave + "Hour", now.hour);
    store.SetInt(firstSave + "Minute", now.minute);
    store.SetInt(firstSave + "Second", now.second);
    store.Save();
}

engine::LocalDate Modules::LoadOldDateTime(const std::string& firstSave) {
    const engine::LocalDate now = GameHost::Clock().LocalNow();
    const engine::PreferenceStore& store = GameHost::Store();
    const int year = store.GetInt(firstSave + "Year", now.year);
    const int month = store.GetInt(firstSave + "Month", now.month);
    const int day = store.GetInt(firstSave + "Day", now.day);
    const int hour = store.GetInt(firstSave + "Hour", now.hour);
    const int minute = store.GetInt(firstSave + "Minute", now.minute);
    const int second = store.GetInt(firstSave + "Second", now.second);
    if (!IsCalendarDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        // The keys carry no integrity copy, so an edited store can hold any numbers.
        engine::log::Warn("date stamp \"{}\" holds no valid date-time; using the current one", firstSave);
        return engine::WallClock::DateOfLocalStamp(
            engine::WallClock::LocalStampOfDate(now.year, now.month, now.day, now.hour, now.minute, now.second));
    }
    return engine::WallClock::DateOfLocalStamp(engine::WallClock::LocalStampOfDate(year, month, day, hour, minute, second));
}

}  // namespace qv
