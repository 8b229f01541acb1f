#pragma once
// The cloud groups of the player's progress: each names one group of saved values that is
// uploaded and restored as a whole. A saver of a value of a group marks the group changed
// (ServerSaveData::RegisterSaveKey); the upload and the restore walk kCatalogue, whose order is
// fixed. The texts are the backend's keys and must not change.

#include <array>
#include <string_view>

namespace qv {

class CloudKeys final {
public:
    CloudKeys() = delete;

    static constexpr std::string_view kCoins = "Coins";
    static constexpr std::string_view kKeys = "Keys";
    static constexpr std::string_view kSkisCount = "SkisCount";
    static constexpr std::string_view kHeadStart = "HeadStart";
    static constexpr std::string_view kScoreBooster = "ScoreBooster";
    static constexpr std::string_view kItems = "Items";  // the bag rows 20006-20010
    static constexpr std::string_view kGuideId = "GuideId";
    static constexpr std::string_view kItemLevel = "ItemLevel";  // the six upgrade levels
    static constexpr std::string_view kHeros = "Heros";          // unlocked cloths
    static constexpr std::string_view kSkiss = "Skiss";          // unlocked boards
    static constexpr std::string_view kFrameIcon = "FrameIcon";
    static constexpr std::string_view kTotalScore = "TotalScore";
    static constexpr std::string_view kHighestSeasonScore = "HighestSeasonScore";
    static constexpr std::string_view kCurrentMile = "CurrentMile";
    static constexpr std::string_view kHighestMile = "HighestMile";

    static constexpr std::array<std::string_view, 15> kCatalogue = {
        kCoins,     kKeys,      kSkisCount,  kHeadStart, kScoreBooster,      kItems,       kGuideId,    kItemLevel,
        kHeros,     kSkiss,     kFrameIcon,  kTotalScore, kHighestSeasonScore, kCurrentMile, kHighestMile};
};

}  // namespace qv
