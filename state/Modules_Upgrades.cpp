// Upgrade levels, their prices, power-up durations, and the checks behind the menus' red dots.

#include "state/Modules.h"

#include "meta/MissionManager.h"
#include "run/CharacterCloth.h"
#include "run/SkisController.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"
#include "state/TypeItems.h"
#include "state/Util.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qv {
namespace {

// Must match the cases of LevelField and SaveLevel; CheckCanUpgradeItem loops up to it.
constexpr int kUpgradeCount = 6;
// randomHero is saved in the profile, so reordering these ids would change which cloth a stored
// choice means.
constexpr int kTrialCloth[2] = {30005, 30003};  // by randomHero 0 and 1
// Coins per unit of the upgrade price; tuning/economy.json states the same unit.
constexpr float kUpgradePriceUnit = 800.0f;

// Maps an upgrade index to its level field, or null outside 0 to 5, which callers must test.
// SaveLevel has to use the same order, or a level would be changed in one field and saved from
// another.
int* LevelField(int i) {
    switch (i) {
        case 0: return &Modules::levelUpgradeRocket;
        case 1: return &Modules::levelUpgradePower;
        case 2: return &Modules::levelUpgradeMagnet;
        case 3: return &Modules::levelUpgradeXPoint;
        case 4: return &Modules::levelUpgradeCable;
        case 5: return &Modules::levelUpgradeSkis;
        default: return nullptr;
    }
}

void SaveLevel(int i) {
    switch (i) {
        case 0: Modules::SaveLevelRocket(); break;
        case 1: Modules::SaveLevelPower(); break;
        case 2: Modules::SaveLevelMagnet(); break;
        case 3: Modules::SaveLevelXPoint(); break;
        case 4: Modules::SaveLevelCable(); break;
        case 5: Modules::SaveLevelSkis(); break;
        default: break;
    }
}

bool Owns(int clothId) {
    const auto& owned = Modules::listHeroClothUnlock;
    return std::find(owned.begin(), owned.end(), clothId) != owned.end();
}

bool OwnsBoard(const std::string& code) {
    const auto& owned = Modules::listSkisUnlock;
    return std::find(owned.begin(), owned.end(), code) != owned.end();
}

// The pair of times an item has at level 0, together with its current upgrade level.
struct Duration {
    glm::vec2 base{};
    int level = 0;
};

// Item and upgrade names differ here: sneaker uses the power level, jetpack the rocket level and
// hoverbike the cable level. Any item not listed gets the skis values.
Duration DurationOf(TypeItems codeItem) {
    switch (codeItem) {
        case TypeItems::sneaker: return {Modules::timeUsePower, Modules::levelUpgradePower};
        case TypeItems::magnet: return {Modules::timeUseMagnet, Modules::levelUpgradeMagnet};
        case TypeItems::jetpack: return {Modules::timeUseRocket, Modules::levelUpgradeRocket};
        case TypeItems::xpoint: return {Modules::timeUseXPoint, Modules::levelUpgradeXPoint};
        case TypeItems::hoverbike: return {Modules::timeUseCable, Modules::levelUpgradeCable};
        default: return {Modules::timeUseSkis, Modules::levelUpgradeSkis};
    }
}

// Both ends grow by the same amount, so the gap between them stays. With a base of (5, 6), 0.5 per
// level and level 3, the result is (6.5, 7.5). The level is passed separately so that the next one
// can be asked for.
glm::vec2 WithLevels(const Duration& d, int level) {
    const float added = Modules::timeAddPerLevel * static_cast<float>(level);
    return d.base + glm::vec2(added, added);
}

// The start counts and the end does not, so windows that meet at an hour do not overlap.
bool InWindow(std::int64_t now, int startHour, int endHour) {
    return Util::GetTimePoint(startHour) <= now && now < Util::GetTimePoint(endHour);
}

// The stamps are in milliseconds, and the integer division drops a part second: 61900 left shows
// as 61 seconds. Callers check the window first, so the difference is positive.
std::string CountDownTo(std::int64_t now, int endHour) {
    return Util::SecondToHour(static_cast<float>((Util::GetTimePoint(endHour) - now) / 1000));
}

}  // namespace

// Returns the upgrade level at index i, not an amount of items; an unknown index gives 0.
int Modules::GetItemCount(int i) {
    const int* level = LevelField(i);
    return level ? *level : 0;
}

void Modules::SetItemLevel(int i, int level) {
    int* field = LevelField(i);
    if (!field) return;
    *field = level;
    // The saver reads the level from the field, so the field has to be set first.
    SaveLevel(i);
}

// Price of the step up from the given level: (2^l + l(l+1)) x 800. Level 0 costs 800, level 1
// costs 4 x 800 = 3200 and level 2 costs 10 x 800 = 8000.
float Modules::UpgradePrice(int level) {
    const float l = static_cast<float>(level);
    return (std::pow(2.0f, l) + l * (l + 1.0f)) * kUpgradePriceUnit;
}

// One affordable upgrade is enough, and those at maxLevelItem are passed over. With 3000 coins, a
// level 0 upgrade (800) gives true, while level 1 (3200) does not.
bool Modules::CheckCanUpgradeItem() {
    for (int i = 0; i < kUpgradeCount; ++i) {
        const int level = GetItemCount(i);
        if (level < maxLevelItem && UpgradePrice(level) <= static_cast<float>(totalCoin)) return true;
    }
    return false;
}

glm::vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    // With this skill the hoverbike lasts a fixed 10, whatever its level. GetTimeItemUseNext does
    // not apply this case.
    if (codeItem == TypeItems::hoverbike && skisSkillHeadStart) return {10.0f, 10.0f};
    const Duration d = DurationOf(codeItem);
    return WithLevels(d, d.level);
}

glm::vec2 Modules::GetTimeItemUseNext(TypeItems codeItem) {
    const Duration d = DurationOf(codeItem);
    return WithLevels(d, d.level + 1);
}

bool Modules::CheckMissionRed() {
    // Compares only the number of letters. The empty test is needed because 0 == 0 would otherwise
    // light the dot when no letters are required.
    if (!listTextRequire.empty() && listTextColect.size() == listTextRequire.size()) return true;
    const MissionManager* missions = MissionManager::Instance();
    if (!missions || !missions->currentNewMission) return false;
    const auto& rows = missions->currentNewMission->NewMissionInfo;
    // A prog of 1 is a finished mission whose reward is still unclaimed.
    return std::any_of(rows.begin(), rows.end(), [](const NewMissionData& row) { return row.prog == 1; });
}

bool Modules::CheckHeroOrSkisRed() { return CheckCanBuySkis() || CheckAllHeroCanBuy(); }

bool Modules::CheckCanBuySkis() {
    for (const auto& board : listSkisUse) {
        const SkisController* skis = board ? board->GetComponent<SkisController>() : nullptr;
        if (!skis || OwnsBoard(skis->idSkis)) continue;
        // A board without unlock items is priced in coins; otherwise only its first unlock item is
        // compared with what the player holds.
        if (skis->unLockItems.empty()) {
            if (skis->costSkis <= static_cast<float>(totalCoin)) return true;
            continue;
        }
        const UnLockItemClass& price = skis->unLockItems.front();
        // An itemId of -1 means the board cannot be bought with items, so it never lights the dot.
        if (price.itemId == -1) continue;
        if (GetEveryItemCount(price.itemId) >= price.count) return true;
    }
    return false;
}

bool Modules::CheckAllHeroCanBuy() {
    return std::any_of(listHeroCloth.begin(), listHeroCloth.end(),
                       [](const CharacterCloth& cloth) { return CheckCanBuyOneHero(cloth.id); });
}

// True when the cloth is not owned, has a table row with an unlock item, the player holds enough
// of that item, and any prerequisite is met. A negative unlockId rules the cloth out. A nonzero
// unlockCondition is the id of another cloth that must be owned first.
bool Modules::CheckCanBuyOneHero(int heroId) {
    if (Owns(heroId)) return false;
    const GameDatabase* tables = GameDatabase::Instance();
    const HeroData* row = tables ? tables->FindHeroCloth(heroId) : nullptr;
    if (!row || row->unlockId < 0) return false;
    if (GetEveryItemCount(row->unlockId) < row->unlockCount) return false;
    return row->unlockCondition == 0 || Owns(row->unlockCondition);
}

bool Modules::CheckTurntable() { return Util::GetCurrentTimeStamp() >= lastFreeTime + freeTurntableTime; }

// Either box can light the dot. The game box needs one in stock and its wait over; the free box
// needs only its wait over. A stamp of 0 or less counts as ready at once.
bool Modules::CheckBoxRed() {
    const std::int64_t now = Util::GetCurrentTimeStamp();
    if (currentGameBoxCount > 0 && (lastOpenGameBoxTime <= 0 || now >= lastOpenGameBoxTime + boxOpenTime)) return true;
    return lastOpenFreeBoxTime <= 0 || now >= lastOpenFreeBoxTime + freeBoxOpenTime;
}

// More than a check: the first time a trial is due, it also picks the hero and saves the choice.
bool Modules::CheckCanTryHero() {
    const bool own5 = Owns(kTrialCloth[0]);
    const bool own3 = Owns(kTrialCloth[1]);
    if (own5 && own3) return false;
    // A tryCount from a damaged profile that lies outside the list offers no trial.
    if (tryCount < 0 || static_cast<std::size_t>(tryCount) >= gameCountList.size()) return false;
    // tryCount selects the number of games required. With a list of {3, 8} and a tryCount of 1,
    // the trial starts at 8 games.
    if (currentGameCount < gameCountList[static_cast<std::size_t>(tryCount)]) return false;
    // A choice already made is kept, so repeated calls do not draw again.
    if (randomHero != -1) return true;
    if (!own5 && !own3) {
        randomHero = GameHost::Random().Range(0, 2);
    } else {
        // Picks the cloth still missing: owning 30003 gives index 0, which is 30005.
        randomHero = own3 ? 0 : 1;
    }
    SaveLoadData::SaveData(ProfileKeys::kRandomHero, std::to_string(randomHero), true);
    return true;
}

bool Modules::CheckBeItemActive() {
    const std::int64_t now = Util::GetCurrentTimeStamp();
    return InWindow(now, startTime1, endTime1) || InWindow(now, startTime2, endTime2);
}

// The clock is read once, so the window test and the remaining time use the same instant. If the
// windows overlap, the first one is shown; outside both, the text is empty.
std::string Modules::GetActiveCountDown() {
    const std::int64_t now = Util::GetCurrentTimeStamp();
    if (InWindow(now, startTime1, endTime1)) return CountDownTo(now, endTime1);
    if (InWindow(now, startTime2, endTime2)) return CountDownTo(now, endTime2);
    return {};
}

// An empty stored text leaves the current value in place. CheckCanTryHero relies on both counters,
// so this has to run before it.
void Modules::InitGameCount() {
    const std::string tries = SaveLoadData::LoadData(ProfileKeys::kTryCount, true);
    if (!tries.empty()) tryCount = IntParseFast(tries);
    const std::string games = SaveLoadData::LoadData(ProfileKeys::kGameCount, true);
    if (!games.empty()) currentGameCount = IntParseFast(games);
}

}  // namespace qv
