// ServerSaveData: the restore of a downloaded cloud copy into the game state and the save store.
//
// The cloud copy is public data another device wrote, so every value is checked before it is
// restored: numbers must be whole, at least 0 and within 32 bits; upgrade levels at most 6; the
// bag must parse and holds only the event rows 20006-20010 with counts of at least 0 (any other id
// would reach AddBagItem and unlock heroes or boxes). A value that fails is skipped with a log
// line and the rest restores.
#include "online/ServerSaveData.h"

#include "state/BagClass.h"
#include "state/CloudKeys.h"
#include "state/Modules.h"
#include "state/ProfileKeys.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>

namespace qv {

namespace {

constexpr int kMaxUpgradeLevel = 6;
constexpr int kFirstCloudBagId = 20006;
constexpr int kLastCloudBagId = 20010;

// A whole number of at least 0 that fits in 32 bits, in plain decimal digits.
std::optional<int> CountOf(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> PartsOf(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = text.find(';', start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) return parts;
        start = cut + 1;
    }
}

// Every part as a count; none when one of them is not.
std::optional<std::vector<int>> CountsOf(std::string_view text) {
    std::vector<int> counts;
    for (const std::string_view part : PartsOf(text)) {
        const auto count = CountOf(part);
        if (!count) return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

void Skip(std::string_view key, std::string_view why) {
    engine::log::Warn("cloud restore skips \"{}\": {}", key, why);
}

void RestoreBag(const std::string& text) {
    const auto cloud = engine::json::FromJson<BagClass>(text, CloudKeys::kItems);
    if (!cloud) {
        Skip(CloudKeys::kItems, "the bag does not parse");
        return;
    }
    Modules::InitBag();
    for (const BagData& row : cloud->bagDatas) {
        if (row.id < kFirstCloudBagId || row.id > kLastCloudBagId || row.count < 0) {
            engine::log::Warn("cloud restore skips the bag row of id {} and count {}", row.id, row.count);
            continue;
        }
        auto& rows = Modules::bag.BagInfo;
        const auto held = std::find_if(rows.begin(), rows.end(), [&](const BagData& r) { return r.id == row.id; });
        if (held != rows.end()) {
            held->count = row.count;
        } else {
            Modules::AddBagItem(row.id, row.count);
        }
    }
    Modules::SaveBagData();
}

void RestoreLevels(const std::string& text) {
    const std::vector<std::string_view> parts = PartsOf(text);
    // Parts past the sixth name no upgrade and change nothing.
    for (std::size_t i = 0; i < parts.size() && i < 6; ++i) {
        const auto level = CountOf(parts[i]);
        if (!level || *level > kMaxUpgradeLevel) {
            engine::log::Warn("cloud restore skips upgrade level {} \"{}\"", i, parts[i]);
            continue;
        }
        Modules::SetItemLevel(static_cast<int>(i), *level);
    }
}

// A number for `key`, or a log line and none.
std::optional<int> NumberFor(std::string_view key, const std::string& text) {
    const auto count = CountOf(text);
    if (!count) Skip(key, "not a whole number of at least 0");
    return count;
}

std::optional<std::vector<int>> NumbersFor(std::string_view key, const std::string& text) {
    auto counts = CountsOf(text);
    if (!counts) Skip(key, "a part is not a whole number of at least 0");
    return counts;
}

void RestoreKey(const std::string& key, const std::string& text) {
    using K = CloudKeys;
    const auto balance = [&](int& field, void (*save)()) {
        if (const auto n = NumberFor(key, text)) {
            field = *n;
            save();
        }
    };
    const auto plain = [&](std::string_view saveKey) {
        if (NumberFor(key, text)) SaveLoadData::SaveData(saveKey, text, true);
    };
    if (key == K::kCoins) {
        balance(Modules::totalCoin, &Modules::SaveCoin);
    } else if (key == K::kKeys) {
        balance(Modules::totalKey, &Modules::SaveKey);
    } else if (key == K::kSkisCount) {
        balance(Modules::totalSkis, &Modules::SaveSkis);
    } else if (key == K::kHeadStart) {
        balance(Modules::totalHeadStart, &Modules::SaveHeadStart);
    } else if (key == K::kScoreBooster) {
        balance(Modules::totalScoreBooster, &Modules::SaveScoreBooster);
    } else if (key == K::kItems) {
        RestoreBag(text);
    } else if (key == K::kGuideId) {
        plain("lastDoneGuideId");
    } else if (key == K::kItemLevel) {
        RestoreLevels(text);
    } else if (key == K::kHeros) {
        if (auto cloths = NumbersFor(key, text)) {
            SaveLoadData::SaveData(ProfileKeys::kClothUnlock, text, true);
            Modules::listHeroClothUnlock = std::move(*cloths);
        }
    } else if (key == K::kSkiss) {
        SaveLoadData::SaveData(ProfileKeys::kSkisUnlock, text, true);
        Modules::listSkisUnlock.clear();
        for (const std::string_view part : PartsOf(text)) Modules::listSkisUnlock.emplace_back(part);
    } else if (key == K::kFrameIcon) {
        if (auto frames = NumbersFor(key, text)) {
            Modules::unlockFrame = std::move(*frames);
            SaveLoadData::SaveData(ProfileKeys::kFrameUnlock, text, true);
        }
    } else if (key == K::kTotalScore) {
        if (const auto n = NumberFor(key, text)) {
            Modules::totalScore = static_cast<float>(*n);
            Modules::SaveScore();
        }
    } else if (key == K::kHighestSeasonScore) {
        if (const auto n = NumberFor(key, text)) {
            Modules::AllSeasonTotalScore = *n;
            SaveLoadData::SaveData(ProfileKeys::kAllSeasonTotalScore, text, true);
        }
    } else if (key == K::kCurrentMile) {
        plain(ProfileKeys::kSeasonMilestone);
    } else if (key == K::kHighestMile) {
        plain(ProfileKeys::kHighestMile);
    }
}

}  // namespace

void ServerSaveData::RestoreAnswer(const bool ok, const std::optional<DataMap>& data) {
    if (!ok || !data) return;
    // One transaction: a restore killed half-way leaves the profile as it was.
    SaveLoadData::Batch batch;
    for (const auto& [key, text] : *data) {
        if (text.empty()) continue;
        RestoreKey(key, text);
    }
}

}  // namespace qv
