// Awards, the bag and the unlock lists: every grant, purchase and exchange of the game ends here.

#include "state/Modules.h"

#include "state/Award.h"
#include "state/CloudKeys.h"
#include "state/GameDatabase.h"
#include "state/GameHost.h"
#include "state/ItemIds.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace qv {
namespace {

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The first row with this id, or null. The pointer leads into the live bag, so it must not be kept
// once rows are added or the bag is replaced.
BagData* BagRow(int id) {
    auto& rows = Modules::bag.BagInfo;
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const BagData& row) { return row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

// "30001;30003" gives {30001, 30003}. An empty text, or the empty part after a trailing ";", adds
// the id 0. On the last part `cut` is npos, and substr shortens the oversized length to what is
// left.
std::vector<int> ParseIdList(const std::string& text) {
    std::vector<int> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = text.find(';', start);
        ids.push_back(Modules::IntParseFast(std::string_view(text).substr(start, cut - start)));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return ids;
}

// An absent key and a stored empty text are treated alike; the fallback is returned but not
// written to the profile.
std::string ProfileText(std::string_view key, std::string_view fallback) {
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? std::string(fallback) : text;
}

// The loaded tables; none (logged once) before the start-up has loaded them.
const GameDatabase* Tables() {
    const GameDatabase* tables = GameDatabase::Instance();
    if (!tables) engine::log::WarnOnce("the data tables are not loaded; their rows count as none");
    return tables;
}

// A random whole number at least round(range.x) and below round(range.y).
int DrawBelow(const glm::vec2& range) {
    return GameHost::Random().Range(engine::mathf::RoundToInt(range.x), engine::mathf::RoundToInt(range.y));
}

// The function returns a reference, so the empty list is static and outlives the call.
const std::vector<BagData>& TableBagRows() {
    static const std::vector<BagData> none;
    const GameDatabase* tables = Tables();
    return tables ? tables->bag.BagInfo : none;
}

}  // namespace

// Each award is saved as it is added, so an id listed twice is added and saved twice. Coins, keys
// and hoverboards have no cap on this route.
void Modules::AddAwards(const std::vector<Award>& awards) {
    for (const Award& award : awards) {
        switch (award.awardId) {
            case ItemIds::kCoin:
                totalCoin += award.count;
                SaveCoin();
                break;
            case ItemIds::kKey:
                totalKey += award.count;
                SaveKey();
                break;
            case ItemIds::kSkis:
                totalSkis += award.count;
                SaveSkis();
                break;
            case ItemIds::kHeadStart:
                // With 3 held, a cap of 5 and an award of 4, the balance becomes 5 and the surplus
                // is dropped.
                totalHeadStart = std::min(totalHeadStart + award.count, maxHeadstart);
                SaveHeadStart();
                break;
            case ItemIds::kScoreBooster:
                totalScoreBooster = std::min(totalScoreBooster + award.count, maxScorebooster);
                SaveScoreBooster();
                break;
            default:
                break;
        }
    }
}

// The id is offered to each kind of grant in turn, and each one passes over ids that are not its
// own. No bag row is created here: a count only lands on a row InitBag has already put in the bag.
void Modules::AddBagItem(int id, int addCount) {
    if (BagData* row = BagRow(id)) {
        row->count += addCount;
        SaveBagData();
    }
    if (ItemIds::IsBagItem(id)) MarkCloudGroup(CloudKeys::kItems);
    // AddAwards ignores everything but the five currency ids, so this call needs no test of its
    // own.
    AddAwards({Award{id, 0, addCount}});
    if (ItemIds::IsHeadOrFrame(id)) {
        AddFrameIcon(id);
    } else if (ItemIds::IsCloth(id)) {
        GetNewHeroCloth(id);
    }
}

void Modules::ConsumeItem(int id, int consumeCount) {
    BagData* row = BagRow(id);
    if (!row) return;
    // A count never goes below zero, so an over-spend cannot leave a debt that later grants
    // silently pay off.
    row->count = std::max(0, row->count - consumeCount);
    SaveBagData();
}

int Modules::GetEveryItemCount(int itemId) {
    switch (itemId) {
        case ItemIds::kCoin: return totalCoin;
        case ItemIds::kKey: return totalKey;
        case ItemIds::kSkis: return totalSkis;
        case ItemIds::kHeadStart: return totalHeadStart;
        case ItemIds::kScoreBooster: return totalScoreBooster;
        default: break;
    }
    // A 0 from here on can mean an unknown id, a bag item without a row, or a row that is used up.
    if (!ItemIds::IsBagItem(itemId)) return 0;
    const BagData* row = BagRow(itemId);
    return row ? row->count : 0;
}

// itemBonusViewAds is left as it is, so each call draws and pays again; any other text pays
// nothing.
void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        // Hoverboards are capped on this path, while keys below are not.
        totalSkis = std::min(totalSkis + DrawBelow(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += DrawBelow(numberKeyBonus);
        SaveKey();
    }
}

// Three cases: a readable text becomes the bag, a damaged one is replaced in memory only, and an
// empty one starts a new bag that is also saved.
void Modules::InitBag() {
    const std::string text = SaveLoadData::LoadData(ProfileKeys::kBag, true);
    if (!text.empty()) {
        auto parsed = engine::json::FromJson<BagDatabaseTable>(text, "profile bag");
        if (parsed) {
            bag = std::move(*parsed);
            return;
        }
        // The damaged text stays in the profile until the next change of the bag is saved.
        engine::log::Warn("the saved bag could not be read; the bag table's rows are used");
        bag.Clone(TableBagRows());
        return;
    }
    bag.Clone(TableBagRows());
    // A bag made from a table that fell back to nothing is not a player's bag: it is not stored,
    // so the next start with the table builds the real one.
    if (bag.BagInfo.empty()) {
        engine::log::Warn("the bag table has no rows: the new player's bag is empty and not stored");
        return;
    }
    // Only an empty profile text with a filled table reaches this save, so a damaged text is not
    // overwritten here.
    SaveBagData();
}

// listHeroUnlock must be filled before this runs. Saved "30001;30003" with the legacy codes "002"
// and "003" gives 30001, 30003, 30002. The merged list is not saved here; the merge is simply
// repeated on each call.
void Modules::InitUnlockHeroCloth() {
    listHeroClothUnlock = ParseIdList(ProfileText(ProfileKeys::kClothUnlock, "30001"));
    for (const std::string& code : listHeroUnlock) {
        static constexpr std::pair<std::string_view, int> kLegacy[] = {
            {"001", 30001}, {"002", 30002}, {"003", 30003}, {"004", 30004},
            {"005", 30005}, {"006", 30006}, {"007", 30007}};
        // A legacy code outside this table is passed over without a message.
        const auto mapped = std::find_if(std::begin(kLegacy), std::end(kLegacy), [&](const auto& entry) { return entry.first == code; });
        if (mapped != std::end(kLegacy) && !Holds(listHeroClothUnlock, mapped->second)) {
            listHeroClothUnlock.push_back(mapped->second);
        }
    }
}

// Testing ownership first keeps the list free of duplicates, and a repeated grant neither saves
// nor marks the cloud group.
void Modules::GetNewHeroCloth(int clothId) {
    if (Holds(listHeroClothUnlock, clothId)) return;
    listHeroClothUnlock.push_back(clothId);
    SaveUnlockHeroCloth();
    MarkCloudGroup(CloudKeys::kHeros);
}

// The frame fallback 50008 is used both as the frame in use and as the unlocked list, so a new
// player owns the frame shown.
void Modules::InitHeadFrame() {
    currentUseHeadIconId = IntParseFast(ProfileText(ProfileKeys::kUseHeadIcon, "50001"));
    currentUseFrameIconId = IntParseFast(ProfileText(ProfileKeys::kUseFrameIcon, "50008"));
    unlockFrame = ParseIdList(ProfileText(ProfileKeys::kFrameUnlock, "50008"));
}

void Modules::AddFrameIcon(int id) {
    if (Holds(unlockFrame, id)) return;
    unlockFrame.push_back(id);
    SaveListFrameIconUnlock();
}

// Ownership of head icons is derived from listHeroClothUnlock, so a new cloth shows up at the next
// call. The result is the shared unlockHead itself, which the next call clears and refills;
// without tables it is empty.
std::vector<int>& Modules::GetUnlockHeadIconList() {
    unlockHead.clear();
    const GameDatabase* tables = Tables();
    if (!tables) return unlockHead;
    for (const HeadFrameData& row : tables->headframe.HeadFrameInfo) {
        if (row.type != 1) continue;
        int clothId = 0;
        const char* first = row.name.data();
        const char* last = first + row.name.size();
        const auto [end, error] = std::from_chars(first, last, clothId);
        // from_chars stops at the first character that is not a digit and still reports success,
        // so "30001x" is only caught by comparing `end` with `last`. A bad row is skipped and the
        // others still count.
        if (error != std::errc() || end != last || row.name.empty()) {
            engine::log::WarnOnce("head icon " + std::to_string(row.id) + " names no cloth id: \"" + row.name + "\"");
            continue;
        }
        if (Holds(listHeroClothUnlock, clothId)) unlockHead.push_back(row.id);
    }
    return unlockHead;
}

// "-1,250" gives -1250 and an empty text gives 0. The sign is only recognised as the very first
// character.
int Modules::IntParseFast(std::string_view value) {
    bool negative = false;
    if (!value.empty() && value.front() == '-') {
        negative = true;
        value.remove_prefix(1);
    }
    // Unsigned arithmetic wraps by definition, so any text gives a result without overflow.
    std::uint32_t result = 0;
    for (const char c : value) {
        if (c == ',') continue;
        // A character that is no digit still adds its distance from '0': "1a" gives 10 + 49 = 59.
        // Going through unsigned char keeps bytes above 127 from turning negative first.
        result = result * 10u + static_cast<std::uint32_t>(static_cast<int>(static_cast<unsigned char>(c)) - '0');
    }
    // Negating while still unsigned also covers the lowest int: "-2147483648" reads as 2147483648,
    // stays the same bits when subtracted from 0, and converts to -2147483648.
    if (negative) result = 0u - result;
    return static_cast<int>(result);
}

}  // namespace qv
