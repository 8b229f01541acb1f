// Saving the whole player profile through the savers (each value with its integrity copy, in
// one transaction per value, committed at once) and reading every value back with its check,
// on a store file in a temporary folder.

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using qv::Modules;

void FillProfile() {
    Modules::totalCoin = 123456;
    Modules::totalKey = 42;
    Modules::totalScore = 98765.4f;
    Modules::listHeroClothUnlock = {30001, 30002, 30003, 30005};
    Modules::listSkisUnlock = {"001", "002", "004"};
    Modules::unlockFrame = {50008, 50009};
    Modules::bag.BagInfo = {{1, 20006, 3}, {2, 20007, 0}, {3, 20008, 12}, {4, 20009, 1}, {5, 20010, 0}};
    Modules::myName = "Zoë 陈静";
    Modules::listCodeTerrain = "A01;A02;B07;C11;C12;D03";
}

void SaveWholeProfile() {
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
    Modules::ChangeUseHeadIcon(50001);
    Modules::ChangeUseFrameIcon(50008);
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
    FillProfile();
    for (auto _ : state) SaveWholeProfile();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ProfileKeys().size()));
}
BENCHMARK(BM_SaveWholeProfile)->Unit(benchmark::kMillisecond);

void BM_ReadWholeProfileAfterRestart(benchmark::State& state) {
    qv::test::GameSandbox sandbox;
    FillProfile();
    SaveWholeProfile();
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
