// Saving the whole player profile through the savers (each value with its integrity copy, in
// one transaction per value, committed at once) and reading every value back with its check,
// on a store file in a temporary folder.
//
// SQLite writes nothing for a row that gets the value it already holds, so a save of the same
// profile over and over measures only the no-change path. The whole-profile save therefore
// changes every value before each save; the no-change save is kept beside it under its own name.

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using qv::Modules;

// The first head icon and frame ids, and how many of each the savers cycle through.
constexpr int kFirstHeadIcon = 50001;
constexpr int kFirstFrame = 50008;
constexpr int kIconChoices = 7;

// Every value the savers below write, each one different from what round - 1 gave it.
void FillProfile(int round) {
    const auto text = [round](const char* prefix) { return prefix + std::to_string(round); };
    Modules::totalCoin = 123456 + round;
    Modules::totalKey = 42 + round;
    Modules::totalSkis = 5 + round;
    Modules::totalHeadStart = 3 + round;
    Modules::totalScoreBooster = 1 + round;
    Modules::totalScore = 98765.0f + static_cast<float>(round);
    Modules::levelUpgradeRocket = round;
    Modules::levelUpgradePower = round + 1;
    Modules::levelUpgradeMagnet = round + 2;
    Modules::levelUpgradeXPoint = round + 3;
    Modules::levelUpgradeCable = round + 4;
    Modules::levelUpgradeSkis = round + 5;
    Modules::currentUseCloth = 30001 + round;
    Modules::codeSkisUse = text("skis-");
    Modules::listSkisUnlock = {"001", "002", text("")};
    Modules::listHeroClothUnlock = {30001, 30002, 30003, 30005 + round};
    Modules::unlockFrame = {50008, 50009 + round};
    Modules::bag.BagInfo = {{1, 20006, 3 + round}, {2, 20007, 0}, {3, 20008, 12}, {4, 20009, 1}, {5, 20010, 0}};
    Modules::indexLanguage = round % 11;
    Modules::volumeBackground = round;
    Modules::volumeAction = round + 1;
    Modules::reducedEffect = round + 2;
    Modules::skyEffect = round + 3;
    Modules::valueSensitivity = 60 + round;
    Modules::countryEnemy = round + 4;
    Modules::curvedWorld = round + 5;
    Modules::BGMVolume = round + 6;
    Modules::EffectVolume = round + 7;
    Modules::autoCheckLang = round + 8;
    Modules::clickRate = round + 9;
    Modules::coinMaxInvite = 5000 + round;
    Modules::bonusFirst = round;
    Modules::bonusFacebook = text("Yes");
    Modules::gameGuide = text("NO");
    Modules::dataMissionsUse = text("5;5;2;5;2;");
    Modules::dataChallengeUse = text("1;2;3;");
    Modules::dataMissionsOld = text("4;4;1;4;1;");
    Modules::dataChallengeOld = text("3;2;1;");
    Modules::listTextColect = {"Q", "U", text("I")};
    Modules::LetterMissionIndex = round;
    Modules::namePlayOnline = text("player-");
    Modules::nameRoomOnline = text("room-");
    Modules::indexTypeTerrain = round;
    Modules::indexRunTerrain = round + 1;
    Modules::pointRunTerrain = static_cast<float>(round) + 0.5f;
    Modules::pointHeroTerrain = static_cast<float>(round) + 0.25f;
    Modules::listCodeTerrain = text("A01;A02;B07;C11;C12;D");
    Modules::myName = text("Zoë 陈静 ");
}

void SaveWholeProfile(int round) {
    Modules::SaveCoin();
    Modules::SaveKey();
    Modules::SaveSkis();
    Modules::SaveHeadStart();
    Modules::SaveScoreBooster();
    Modules::SaveScore();
    Modules::SaveLevelRocket();
    Modules::SaveLevelPower();
    Modules::SaveLevelMagnet();
    Modules::SaveLevelXPoint();
    Modules::SaveLevelCable();
    Modules::SaveLevelSkis();
    Modules::SaveBodyHero();
    Modules::SaveSkisHero();
    Modules::SaveListSkisUnlock();
    Modules::SaveUnlockHeroCloth();
    Modules::SaveListFrameIconUnlock();
    Modules::ChangeUseHeadIcon(kFirstHeadIcon + round % kIconChoices);
    Modules::ChangeUseFrameIcon(kFirstFrame + round % kIconChoices);
    Modules::SaveBagData();
    Modules::SaveSettingValue();
    Modules::SaveVolume();
    Modules::SaveCheckLanguage();
    Modules::SaveRateGame();
    Modules::SaveCheckInviteFB();
    Modules::SaveBonusWinFirst();
    Modules::SaveBonusFacebook();
    Modules::SaveGameGuide();
    Modules::SaveDataMissions();
    Modules::SaveDataChallenge();
    Modules::SaveDataMissionsOld();
    Modules::SaveDataChallengeOld();
    Modules::SaveCollectLetter();
    Modules::SaveLetterMissionIndex();
    Modules::SaveNetworkNamePlay();
    Modules::SaveNetworkNameRoom();
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
    qv::SaveLoadData::SaveData("myName", Modules::myName, true);
}

const std::vector<std::string>& ProfileKeys() {
    static const std::vector<std::string> keys = {
        "SaveCoin", "SaveKey", "SaveSkis", "SaveHeadStart", "SaveScoreBooster", "SaveScore", "SaveLevelRocket",
        "SaveLevelPower", "SaveLevelMagnet", "SaveLevelXPoint", "SaveLevelCable", "SaveLevelSkis", "currentUseCloth",
        "SaveSkisHero", "SaveSkisUnlock", "listHeroClothUnlock", "unlockFrameList", "currentUseHeadIconId",
        "currentUseFrameIconId", "bag", "SaveSetLanguage", "SaveSetVolumeBG", "SaveSetVolumeAT", "SaveReducedEffect",
        "SaveSkyEffect", "SaveSensitivity", "SaveCountryEnemy", "SaveCurvedWorld", "SaveBGMVolume", "SaveEffectVolume",
        "SaveCheckLanguage", "SaveRateGame", "SaveCheckInviteFB", "SaveBonusWinFirst", "SaveBonusFacebook",
        "SaveGameGuide", "SaveDataMissions", "SaveDataChallenge", "SaveDataMissionsOld", "SaveDataChallengeOld",
        "SaveCollectLetter", "LetterMissionIndex", "NetworkNamePlay", "NetworkNameRoom", "SaveIndexTypeTerrain",
        "SaveIndexRunTerrain", "SavePointRunTerrain", "SavePointHeroTerrain", "SaveCodeRunTerrain", "myName"};
    return keys;
}

void BM_SaveWholeProfile(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    int round = 0;
    for (auto _ : state) {
        ++round;
        FillProfile(round);
        SaveWholeProfile(round);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ProfileKeys().size()));
}
BENCHMARK(BM_SaveWholeProfile)->Unit(benchmark::kMillisecond);

// The same save with nothing changed since the last one: SQLite leaves every row as it is.
void BM_SaveWholeProfileUnchanged(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    FillProfile(0);
    for (auto _ : state) SaveWholeProfile(0);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ProfileKeys().size()));
}
BENCHMARK(BM_SaveWholeProfileUnchanged)->Unit(benchmark::kMillisecond);

void BM_ReadWholeProfileAfterRestart(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    FillProfile(0);
    SaveWholeProfile(0);
    sandbox.ReopenStore();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& key : ProfileKeys()) bytes += qv::SaveLoadData::LoadData(key, true).size();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ProfileKeys().size()));
}
BENCHMARK(BM_ReadWholeProfileAfterRestart)->Unit(benchmark::kMicrosecond);

}  // namespace
