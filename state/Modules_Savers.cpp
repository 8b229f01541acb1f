// The savers of the profile keys: each formats its field, writes it with its integrity copy,
// refreshes what shows it when that page is on screen, and marks its cloud group.

#include "state/Modules.h"

#include "meta/PageShopItems.h"
#include "online/ServerSaveData.h"
#include "screens/PageMainGame.h"
#include "screens/TopMenuPannel.h"
#include "state/AllLanguages.h"
#include "state/PageLookup.h"
#include "state/SaveLoadData.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qv {
namespace {

void Save(std::string_view key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }
void Save(std::string_view key, std::int64_t value) { Save(key, std::to_string(value)); }

void MarkCloud(const std::string& group) {
    if (ServerSaveData* cloud = ServerSaveData::Instance()) cloud->RegisterSaveKey(group);
}

TopMenuPannel* ShownTopMenu() {
    return PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu, PageLookup::Shown::only);
}

template <class T>
std::string Joined(const std::vector<T>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ';';
        if constexpr (std::is_same_v<T, std::string>) {
            out += items[i];
        } else {
            out += std::to_string(items[i]);
        }
    }
    return out;
}

// round(value * 1000), halves to even, kept within 64 bits.
std::int64_t Thousandths(float value) {
    const double scaled = static_cast<double>(value) * 1000.0;
    if (!std::isfinite(scaled)) return 0;
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(scaled, -kLimit, kLimit)));
}

}  // namespace

void Modules::SaveCoin() {
    Save("SaveCoin", totalCoin);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetCoin();
    if (auto* shop = PageLookup::InMainCamera<PageShopItems>(containShopItem, PageLookup::Shown::only)) shop->RefreshRed();
    MarkCloud("Coins");
}

void Modules::SaveKey() {
    Save("SaveKey", totalKey);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetKey();
    MarkCloud("Keys");
}

void Modules::SaveSkis() {
    Save("SaveSkis", totalSkis);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetSkis();
    if (auto* page = PageLookup::InMainCamera<PageMainGame>(containMainGame, PageLookup::Shown::only)) page->AddSkis();
    MarkCloud("SkisCount");
}

void Modules::SaveHeadStart() {
    Save("SaveHeadStart", totalHeadStart);
    MarkCloud("HeadStart");
}

void Modules::SaveScoreBooster() {
    Save("SaveScoreBooster", totalScoreBooster);
    MarkCloud("ScoreBooster");
}

void Modules::SaveScore() {
    // The whole part, truncated toward zero.
    const double whole = std::isfinite(totalScore) ? std::trunc(static_cast<double>(totalScore)) : 0.0;
    Save("SaveScore", static_cast<std::int64_t>(std::clamp(whole, -9.0e18, 9.0e18)));
    if (TopMenuPannel* top = ShownTopMenu()) top->SetMax();
    MarkCloud("TotalScore");
}

void Modules::SaveLevelRocket() {
    Save("SaveLevelRocket", levelUpgradeRocket);
    MarkCloud("ItemLevel");
}
void Modules::SaveLevelPower() {
    Save("SaveLevelPower", levelUpgradePower);
    MarkCloud("ItemLevel");
}
void Modules::SaveLevelMagnet() {
    Save("SaveLevelMagnet", levelUpgradeMagnet);
    MarkCloud("ItemLevel");
}
void Modules::SaveLevelXPoint() {
    Save("SaveLevelXPoint", levelUpgradeXPoint);
    MarkCloud("ItemLevel");
}
void Modules::SaveLevelCable() {
    Save("SaveLevelCable", levelUpgradeCable);
    MarkCloud("ItemLevel");
}
void Modules::SaveLevelSkis() {
    Save("SaveLevelSkis", levelUpgradeSkis);
    MarkCloud("ItemLevel");
}

void Modules::SaveBodyHero() { Save("currentUseCloth", currentUseCloth); }
void Modules::SaveSkisHero() { Save("SaveSkisHero", codeSkisUse); }

void Modules::AddNewSkis(const std::string& id) {
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), id) != listSkisUnlock.end()) return;
    listSkisUnlock.push_back(id);
    SaveListSkisUnlock();
}

void Modules::SaveListSkisUnlock() {
    Save("SaveSkisUnlock", Joined(listSkisUnlock));
    MarkCloud("Skiss");
}

void Modules::AddNewHero(const std::string& /*id*/) {}
void Modules::SaveListHeroUnlock() {}

// Its cloud group ("Heros") is marked by the callers.
void Modules::SaveUnlockHeroCloth() { Save("listHeroClothUnlock", Joined(listHeroClothUnlock)); }

void Modules::SaveListFrameIconUnlock() {
    Save("unlockFrameList", Joined(unlockFrame));
    MarkCloud("FrameIcon");
}

void Modules::ChangeUseHeadIcon(int id) {
    currentUseHeadIconId = id;
    Save("currentUseHeadIconId", currentUseHeadIconId);
}

void Modules::ChangeUseFrameIcon(int id) {
    currentUseFrameIconId = id;
    Save("currentUseFrameIconId", currentUseFrameIconId);
}

// Its cloud group ("Items") is marked by the callers.
void Modules::SaveBagData() { Save("bag", engine::json::ToJson(bag)); }

void Modules::SaveSettingValue() {
    const std::size_t language = static_cast<std::size_t>(std::clamp(indexLanguage, 0, 10));
    Save("SaveSetLanguage", std::string(AllLanguages::listLangShort[language]));
    Save("SaveSetVolumeBG", volumeBackground);
    Save("SaveSetVolumeAT", volumeAction);
    Save("SaveReducedEffect", reducedEffect);
    Save("SaveSkyEffect", skyEffect);
    Save("SaveSensitivity", valueSensitivity);
    Save("SaveCountryEnemy", countryEnemy);
    Save("SaveCurvedWorld", curvedWorld);
}

void Modules::SaveVolume() {
    Save("SaveBGMVolume", BGMVolume);
    Save("SaveEffectVolume", EffectVolume);
}

void Modules::SaveCheckLanguage() { Save("SaveCheckLanguage", autoCheckLang); }
void Modules::SaveRateGame() { Save("SaveRateGame", clickRate); }
void Modules::SaveCheckInviteFB() { Save("SaveCheckInviteFB", coinMaxInvite); }

void Modules::SaveBonusWinFirst() {
    Save("SaveBonusWinFirst", std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::SaveBonusFacebook() { Save("SaveBonusFacebook", bonusFacebook); }
void Modules::SaveGameGuide() { Save("SaveGameGuide", gameGuide); }
void Modules::SaveDataMissions() { Save("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { Save("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save("SaveDataChallengeOld", dataChallengeOld); }

void Modules::SaveCollectLetter() {
    std::string letters;
    for (const std::string& letter : listTextColect) letters += letter;
    Save("SaveCollectLetter", letters);
}

void Modules::SaveLetterMissionIndex() { Save("LetterMissionIndex", LetterMissionIndex); }
void Modules::SaveNetworkNamePlay() { Save("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { Save("NetworkNameRoom", nameRoomOnline); }
void Modules::SaveIndexTypeTerrain() { Save("SaveIndexTypeTerrain", indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { Save("SaveIndexRunTerrain", indexRunTerrain); }
void Modules::SavePointRunTerrain() { Save("SavePointRunTerrain", Thousandths(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { Save("SavePointHeroTerrain", Thousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save("SaveCodeRunTerrain", listCodeTerrain); }

}  // namespace qv
