#pragma once
// Every key of the player's profile in the save store, named once for its savers and its
// loader. The texts are what players' stores hold: they must not change. Unless noted, a value
// is decimal or plain text with its integrity copy beside it (SaveLoadData).

#include <string_view>

namespace qv {

class ProfileKeys final {
public:
    ProfileKeys() = delete;

    // Balances and best score.
    static constexpr std::string_view kCoin = "SaveCoin";
    static constexpr std::string_view kKey = "SaveKey";
    static constexpr std::string_view kSkis = "SaveSkis";
    static constexpr std::string_view kHeadStart = "SaveHeadStart";
    static constexpr std::string_view kScoreBooster = "SaveScoreBooster";
    static constexpr std::string_view kScore = "SaveScore";  // the whole part of the best score

    // Upgrade levels, in upgrade-index order.
    static constexpr std::string_view kLevelRocket = "SaveLevelRocket";
    static constexpr std::string_view kLevelPower = "SaveLevelPower";
    static constexpr std::string_view kLevelMagnet = "SaveLevelMagnet";
    static constexpr std::string_view kLevelXPoint = "SaveLevelXPoint";
    static constexpr std::string_view kLevelCable = "SaveLevelCable";
    static constexpr std::string_view kLevelSkis = "SaveLevelSkis";

    // Looks and unlocks; lists are joined with ";".
    static constexpr std::string_view kUseCloth = "currentUseCloth";
    static constexpr std::string_view kLegacyHeroCode = "SaveBodyHero";    // read only, first versions
    static constexpr std::string_view kLegacyHeroUnlock = "SaveHeroUnlock";  // read only, first versions
    static constexpr std::string_view kUseSkis = "SaveSkisHero";
    static constexpr std::string_view kSkisUnlock = "SaveSkisUnlock";
    static constexpr std::string_view kClothUnlock = "listHeroClothUnlock";
    static constexpr std::string_view kFrameUnlock = "unlockFrameList";
    static constexpr std::string_view kUseHeadIcon = "currentUseHeadIconId";
    static constexpr std::string_view kUseFrameIcon = "currentUseFrameIconId";
    static constexpr std::string_view kBag = "bag";  // JSON of the bag table

    // Settings.
    static constexpr std::string_view kLanguage = "SaveSetLanguage";  // a language code
    static constexpr std::string_view kCheckLanguage = "SaveCheckLanguage";
    static constexpr std::string_view kVolumeBackground = "SaveSetVolumeBG";
    static constexpr std::string_view kVolumeAction = "SaveSetVolumeAT";
    static constexpr std::string_view kReducedEffect = "SaveReducedEffect";
    static constexpr std::string_view kSkyEffect = "SaveSkyEffect";  // written, never read
    static constexpr std::string_view kSensitivity = "SaveSensitivity";
    static constexpr std::string_view kCountryEnemy = "SaveCountryEnemy";
    static constexpr std::string_view kCurvedWorld = "SaveCurvedWorld";
    static constexpr std::string_view kBgmVolume = "SaveBGMVolume";
    static constexpr std::string_view kEffectVolume = "SaveEffectVolume";
    static constexpr std::string_view kRateGame = "SaveRateGame";
    static constexpr std::string_view kTodayShowRate = "todayShowRateTime";  // time stamp

    // Social network, races and names.
    static constexpr std::string_view kInviteBudget = "SaveCheckInviteFB";
    static constexpr std::string_view kBonusWinFirst = "SaveBonusWinFirst";  // first;win;total
    static constexpr std::string_view kBonusFacebook = "SaveBonusFacebook";
    static constexpr std::string_view kNetworkNamePlay = "NetworkNamePlay";
    static constexpr std::string_view kNetworkNameRoom = "NetworkNameRoom";
    static constexpr std::string_view kMyName = "myName";

    // Tutorial, missions and the letter challenge.
    static constexpr std::string_view kGameGuide = "SaveGameGuide";
    static constexpr std::string_view kDataMissions = "SaveDataMissions";
    static constexpr std::string_view kDataChallenge = "SaveDataChallenge";
    static constexpr std::string_view kDataMissionsOld = "SaveDataMissionsOld";
    static constexpr std::string_view kDataChallengeOld = "SaveDataChallengeOld";
    static constexpr std::string_view kCollectLetter = "SaveCollectLetter";  // one character a letter
    static constexpr std::string_view kLetterMissionIndex = "LetterMissionIndex";
    static constexpr std::string_view kOldDay = "SaveOldDay";  // day;month;year of the last start

    // The resume point of the track.
    static constexpr std::string_view kVersionCode = "SaveVersionCode";  // plain integer, no copy
    static constexpr std::string_view kIndexTypeTerrain = "SaveIndexTypeTerrain";
    static constexpr std::string_view kIndexRunTerrain = "SaveIndexRunTerrain";
    static constexpr std::string_view kPointRunTerrain = "SavePointRunTerrain";    // thousandths
    static constexpr std::string_view kPointHeroTerrain = "SavePointHeroTerrain";  // thousandths
    static constexpr std::string_view kCodeRunTerrain = "SaveCodeRunTerrain";

    // Daily timers and boxes; stamps are Util milliseconds.
    static constexpr std::string_view kSevenDaySignCount = "sevenDaySignCount";
    static constexpr std::string_view kLastSevenDaySign = "lastSevenDaySignTime";
    static constexpr std::string_view kGameBoxCount = "currentGameBoxCount";
    static constexpr std::string_view kLastOpenGameBox = "lastOpenGameBoxTime";
    static constexpr std::string_view kLastOpenFreeBox = "lastOpenFreeBoxTime";
    static constexpr std::string_view kTurntableFree = "TurntableFreeTime";

    // Free hero try.
    static constexpr std::string_view kRandomHero = "randomHero";
    static constexpr std::string_view kTryCount = "tryCount";
    static constexpr std::string_view kGameCount = "gameCount";

    // Season and milestones.
    static constexpr std::string_view kAllSeasonTotalScore = "AllSeasonTotalScore";
    static constexpr std::string_view kMileState = "mileState";  // JSON of the claim states
    static constexpr std::string_view kSeasonMilestone = "SeasonMilestone";
    static constexpr std::string_view kMileDataVersion = "mileDataVersion";
    static constexpr std::string_view kHighestMile = "HighestMile";
    static constexpr std::string_view kRankRewardVersion = "GetRankRewardVersion";
};

}  // namespace qv
