// The savers of the profile keys: each formats its field, writes it with its integrity copy,
// refreshes what shows it when that page is on screen, and marks its cloud group.

#include "state/Modules.h"

#include "meta/PageShopItems.h"
#include "online/ServerSaveData.h"
#include "screens/PageMainGame.h"
#include "screens/TopMenuPannel.h"
#include "state/AllLanguages.h"
#include "state/CloudKeys.h"
#include "state/PageLookup.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qv {
namespace {

// The savers in this file write through this overload. The true asks SaveLoadData for the
// integrity copy beside the value, so the loader has to read these keys with the same flag.
void Save(std::string_view key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }
// Numbers are stored as decimal text, so 250 is written as "250".
void Save(std::string_view key, std::int64_t value) { Save(key, std::to_string(value)); }

// Null when the top bar is missing or hidden. The savers then skip the refresh but still write the
// key.
TopMenuPannel* ShownTopMenu() {
    return PageLookup::InTopMenuCamera<TopMenuPannel>(Modules::containTopMenu, PageLookup::Shown::only);
}

// Puts ";" between items and none at the end: {3, 7} gives "3;7" and an empty list gives an empty
// text. Items are not escaped, so a string id must not contain ";".
template <class T>
std::string Joined(const std::vector<T>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ';';
        // The branch is chosen at compile time because std::to_string has no overload for strings;
        // a plain if would not compile for a list of strings.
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
    // The product is formed in double, where even the largest float times 1000 stays finite.
    // 0.0625 gives 62.5, which rounds to 62.
    const double scaled = static_cast<double>(value) * 1000.0;
    // This test has to come before the clamp: NaN passes through std::clamp unchanged, and casting
    // it to an integer is undefined.
    if (!std::isfinite(scaled)) return 0;
    // Just below the 64-bit limit of about 9.22e18, so the cast below cannot overflow.
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(scaled, -kLimit, kLimit)));
}

}  // namespace

// Savers call this after their write, so the store already holds the new value when the group is
// marked. Without a cloud object the mark is skipped and the local save stands.
void Modules::MarkCloudGroup(std::string_view group) {
    if (ServerSaveData* cloud = ServerSaveData::Instance()) cloud->RegisterSaveKey(std::string(group));
}

// Writes totalCoin as it stands, so callers change the balance first and then call this. The other
// balance savers work the same way.
void Modules::SaveCoin() {
    Save(ProfileKeys::kCoin, totalCoin);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetCoin();
    // The shop is refreshed along with the top bar because its page depends on the coin balance; a
    // hidden shop is left alone.
    if (auto* shop = PageLookup::InMainCamera<PageShopItems>(containShopItem, PageLookup::Shown::only)) shop->RefreshRed();
    MarkCloudGroup(CloudKeys::kCoins);
}

void Modules::SaveKey() {
    Save(ProfileKeys::kKey, totalKey);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetKey();
    MarkCloudGroup(CloudKeys::kKeys);
}

void Modules::SaveSkis() {
    Save(ProfileKeys::kSkis, totalSkis);
    if (TopMenuPannel* top = ShownTopMenu()) top->SetSkis();
    if (auto* page = PageLookup::InMainCamera<PageMainGame>(containMainGame, PageLookup::Shown::only)) page->AddSkis();
    MarkCloudGroup(CloudKeys::kSkisCount);
}

void Modules::SaveHeadStart() {
    Save(ProfileKeys::kHeadStart, totalHeadStart);
    MarkCloudGroup(CloudKeys::kHeadStart);
}

void Modules::SaveScoreBooster() {
    Save(ProfileKeys::kScoreBooster, totalScoreBooster);
    MarkCloudGroup(CloudKeys::kScoreBooster);
}

void Modules::SaveScore() {
    // The whole part, truncated toward zero.
    const double whole = std::isfinite(totalScore) ? std::trunc(static_cast<double>(totalScore)) : 0.0;
    // A score of 1234.9 is stored as 1234, and a score that is not finite as 0. The bounds keep
    // the cast within 64 bits.
    Save(ProfileKeys::kScore, static_cast<std::int64_t>(std::clamp(whole, -9.0e18, 9.0e18)));
    if (TopMenuPannel* top = ShownTopMenu()) top->SetMax();
    MarkCloudGroup(CloudKeys::kTotalScore);
}

// Each of the six level savers has its own profile key, but they share one cloud group, so saving
// any level marks the group for all of them. SaveLevel in Modules_Upgrades.cpp selects them by
// upgrade index.
void Modules::SaveLevelRocket() {
    Save(ProfileKeys::kLevelRocket, levelUpgradeRocket);
    MarkCloudGroup(CloudKeys::kItemLevel);
}
void Modules::SaveLevelPower() {
    Save(ProfileKeys::kLevelPower, levelUpgradePower);
    MarkCloudGroup(CloudKeys::kItemLevel);
}
void Modules::SaveLevelMagnet() {
    Save(ProfileKeys::kLevelMagnet, levelUpgradeMagnet);
    MarkCloudGroup(CloudKeys::kItemLevel);
}
void Modules::SaveLevelXPoint() {
    Save(ProfileKeys::kLevelXPoint, levelUpgradeXPoint);
    MarkCloudGroup(CloudKeys::kItemLevel);
}
void Modules::SaveLevelCable() {
    Save(ProfileKeys::kLevelCable, levelUpgradeCable);
    MarkCloudGroup(CloudKeys::kItemLevel);
}
void Modules::SaveLevelSkis() {
    Save(ProfileKeys::kLevelSkis, levelUpgradeSkis);
    MarkCloudGroup(CloudKeys::kItemLevel);
}

void Modules::SaveBodyHero() { Save(ProfileKeys::kUseCloth, currentUseCloth); }
void Modules::SaveSkisHero() { Save(ProfileKeys::kUseSkis, codeSkisUse); }

// An id already in the list returns before anything is written or marked, so repeated unlocks add
// no duplicates. New ids go to the end, which keeps the unlock order in the stored text.
void Modules::AddNewSkis(const std::string& id) {
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), id) != listSkisUnlock.end()) return;
    listSkisUnlock.push_back(id);
    SaveListSkisUnlock();
}

// Rewrites the whole list on each call, so the stored text follows the list in memory, including
// any removals.
void Modules::SaveListSkisUnlock() {
    Save(ProfileKeys::kSkisUnlock, Joined(listSkisUnlock));
    MarkCloudGroup(CloudKeys::kSkiss);
}

void Modules::AddNewHero(const std::string& /*id*/) {}
void Modules::SaveListHeroUnlock() {}

// Its cloud group (CloudKeys::kHeros) is marked by the callers.
void Modules::SaveUnlockHeroCloth() { Save(ProfileKeys::kClothUnlock, Joined(listHeroClothUnlock)); }

void Modules::SaveListFrameIconUnlock() {
    Save(ProfileKeys::kFrameUnlock, Joined(unlockFrame));
    MarkCloudGroup(CloudKeys::kFrameIcon);
}

// The field is set before the write, so memory and store agree afterwards. No cloud group is
// marked here.
void Modules::ChangeUseHeadIcon(int id) {
    currentUseHeadIconId = id;
    Save(ProfileKeys::kUseHeadIcon, currentUseHeadIconId);
}

void Modules::ChangeUseFrameIcon(int id) {
    currentUseFrameIconId = id;
    Save(ProfileKeys::kUseFrameIcon, currentUseFrameIconId);
}

// Its cloud group (CloudKeys::kItems) is marked by the callers.
void Modules::SaveBagData() { Save(ProfileKeys::kBag, engine::json::ToJson(bag)); }

// Writes the eight settings together, whichever of them changed. The volume levels are separate
// and go through SaveVolume.
void Modules::SaveSettingValue() {
    // The store holds the language code, not the index. Clamping keeps the lookup inside the list:
    // -1 stores the code of entry 0 and 99 that of entry 10. indexLanguage itself is not changed,
    // and listLangShort needs at least 11 entries.
    const std::size_t language = static_cast<std::size_t>(std::clamp(indexLanguage, 0, 10));
    Save(ProfileKeys::kLanguage, std::string(AllLanguages::listLangShort[language]));
    Save(ProfileKeys::kVolumeBackground, volumeBackground);
    Save(ProfileKeys::kVolumeAction, volumeAction);
    Save(ProfileKeys::kReducedEffect, reducedEffect);
    Save(ProfileKeys::kSkyEffect, skyEffect);
    Save(ProfileKeys::kSensitivity, valueSensitivity);
    Save(ProfileKeys::kCountryEnemy, countryEnemy);
    Save(ProfileKeys::kCurvedWorld, curvedWorld);
}

// These are levels that the sound helpers divide by 100, so 50 plays at half volume. The on and
// off switches are volumeBackground and volumeAction, saved by SaveSettingValue.
void Modules::SaveVolume() {
    Save(ProfileKeys::kBgmVolume, BGMVolume);
    Save(ProfileKeys::kEffectVolume, EffectVolume);
}

void Modules::SaveCheckLanguage() { Save(ProfileKeys::kCheckLanguage, autoCheckLang); }
void Modules::SaveRateGame() { Save(ProfileKeys::kRateGame, clickRate); }
void Modules::SaveCheckInviteFB() { Save(ProfileKeys::kInviteBudget, coinMaxInvite); }

void Modules::SaveBonusWinFirst() {
    // Three numbers share one key, and their position is their only label: 1, 0 and 7 become
    // "1;0;7". The order must stay as noted at the key.
    Save(ProfileKeys::kBonusWinFirst, std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::SaveBonusFacebook() { Save(ProfileKeys::kBonusFacebook, bonusFacebook); }
void Modules::SaveGameGuide() { Save(ProfileKeys::kGameGuide, gameGuide); }
void Modules::SaveDataMissions() { Save(ProfileKeys::kDataMissions, dataMissionsUse); }
void Modules::SaveDataChallenge() { Save(ProfileKeys::kDataChallenge, dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save(ProfileKeys::kDataMissionsOld, dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save(ProfileKeys::kDataChallengeOld, dataChallengeOld); }

// The letters are joined without a separator, so "A" and "B" become "AB". This can be split again
// only while each entry is a single character.
void Modules::SaveCollectLetter() {
    std::string letters;
    for (const std::string& letter : listTextColect) letters += letter;
    Save(ProfileKeys::kCollectLetter, letters);
}

void Modules::SaveLetterMissionIndex() { Save(ProfileKeys::kLetterMissionIndex, LetterMissionIndex); }
void Modules::SaveNetworkNamePlay() { Save(ProfileKeys::kNetworkNamePlay, namePlayOnline); }
void Modules::SaveNetworkNameRoom() { Save(ProfileKeys::kNetworkNameRoom, nameRoomOnline); }
void Modules::SaveIndexTypeTerrain() { Save(ProfileKeys::kIndexTypeTerrain, indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { Save(ProfileKeys::kIndexRunTerrain, indexRunTerrain); }
// The two track positions are stored as whole thousandths, so 12.5 becomes "12500". A reader has
// to divide by 1000.
void Modules::SavePointRunTerrain() { Save(ProfileKeys::kPointRunTerrain, Thousandths(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { Save(ProfileKeys::kPointHeroTerrain, Thousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save(ProfileKeys::kCodeRunTerrain, listCodeTerrain); }
void Modules::SaveGameBoxCount() { Save(ProfileKeys::kGameBoxCount, currentGameBoxCount); }

}  // namespace qv
