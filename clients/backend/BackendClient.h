#pragma once
// What the game asks of the backend service. Every operation answers exactly once through its
// callback on the main thread, never inside the call itself (at the earliest at the start of the
// next frame). Each request after the login carries the session ticket the login answered; a
// missing, unknown or expired ticket answers 1074 "NotAuthenticated". A backend that cannot be
// reached answers "ServiceUnavailable".

#include "clients/backend/BackendRecords.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::clients {

class BackendClient {
public:
    using LoginCallback = std::function<void(const LoginResult&)>;
    using StatusCallback = std::function<void(const BackendStatus&)>;
    using ProfileCallback = std::function<void(const BackendStatus&, const PlayerProfile&)>;
    using UserDataCallback = std::function<void(const BackendStatus&, const UserDataResult&)>;
    using VersionCallback = std::function<void(const BackendStatus&, std::uint32_t dataVersion)>;
    using TitleDataCallback = std::function<void(const BackendStatus&, const std::map<std::string, std::string>&)>;
    using LeaderboardCallback = std::function<void(const BackendStatus&, const Leaderboard&)>;
    using StatisticsCallback = std::function<void(const BackendStatus&, const std::vector<StatisticValue>&)>;
    using StatisticVersionsCallback = std::function<void(const BackendStatus&, const std::vector<StatisticVersion>&)>;

    virtual ~BackendClient() = default;

    // Logs in with a custom id (the device id), creating the account when asked and missing.
    virtual void LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) = 0;

    // The profile of `playFabId` (the ticket's player when empty).
    virtual void GetPlayerProfile(const std::string& ticket, const std::string& playFabId, ProfileCallback done) = 0;
    virtual void UpdateUserTitleDisplayName(const std::string& ticket, const std::string& displayName,
                                            StatusCallback done) = 0;
    virtual void UpdateAvatarUrl(const std::string& ticket, const std::string& url, StatusCallback done) = 0;

    // The player data of `playFabId` (the ticket's player when empty): all keys when `keys` is
    // none; another player's public keys only.
    virtual void GetUserData(const std::string& ticket, UserDataKind kind, const std::string& playFabId,
                             const std::optional<std::vector<std::string>>& keys, UserDataCallback done) = 0;
    // Writes `data` and removes `keysToRemove` for the ticket's player; answers the new data version.
    virtual void UpdateUserData(const std::string& ticket, UserDataKind kind,
                                const std::map<std::string, std::string>& data,
                                const std::vector<std::string>& keysToRemove, DataPermission permission,
                                VersionCallback done) = 0;
    virtual void GetTitleData(const std::string& ticket, const std::vector<std::string>& keys,
                              TitleDataCallback done) = 0;

    // Each value is kept only where it beats the player's value in the statistic's current version.
    virtual void UpdatePlayerStatistics(const std::string& ticket, const std::vector<StatisticUpdate>& statistics,
                                        StatusCallback done) = 0;
    // The current version's board from `startPosition` (counted from 0), at most `maxCount` entries.
    virtual void GetLeaderboard(const std::string& ticket, const std::string& statisticName, int startPosition,
                                int maxCount, LeaderboardCallback done) = 0;
    // At most `maxCount` entries around `playFabId` (the ticket's player when empty), who is always
    // among them; `version` none means the current one.
    virtual void GetLeaderboardAroundPlayer(const std::string& ticket, const std::string& playFabId,
                                            const std::string& statisticName, int maxCount,
                                            std::optional<std::uint32_t> version, LeaderboardCallback done) = 0;
    // The ticket's player's values of `names` (all statistics when empty), current versions.
    virtual void GetPlayerStatistics(const std::string& ticket, const std::vector<std::string>& names,
                                     StatisticsCallback done) = 0;
    virtual void GetPlayerStatisticVersions(const std::string& ticket, const std::string& statisticName,
                                            StatisticVersionsCallback done) = 0;

protected:
    BackendClient() = default;
};

}  // namespace qv::clients
