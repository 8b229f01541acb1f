/*
 * Gives each overridden operation an empty body: the callback is neither called nor stored, so
 * code under test stays in its waiting state for as long as the test runs. The class adds no state
 * of its own, and the calls may come in any order. A test that needs an answer overrides that
 * operation and calls the callback itself.
 */
#pragma once
// A backend client that takes every request and answers none, as a host that never replies: a
// test derives from it and overrides the operations it watches.

#include "clients/backend/BackendClient.h"

namespace qv::test {

// Left open for derivation, unlike the final classes of the window tests. The override on each
// method makes the compiler reject a signature that no longer matches BackendClient.
class SilentBackend : public clients::BackendClient {
public:
    void LoginWithCustomId(std::string, bool, LoginCallback) override {}
    void GetPlayerProfile(const std::string&, const std::string&, ProfileCallback) override {}
    void UpdateUserTitleDisplayName(const std::string&, const std::string&, StatusCallback) override {}
    void UpdateAvatarUrl(const std::string&, const std::string&, StatusCallback) override {}
    void GetUserData(const std::string&, clients::UserDataKind, const std::string&,
                     const std::optional<std::vector<std::string>>&, UserDataCallback) override {}
    void UpdateUserData(const std::string&, clients::UserDataKind, const std::map<std::string, std::string>&,
                        const std::vector<std::string>&, clients::DataPermission, VersionCallback) override {}
    void GetTitleData(const std::string&, const std::vector<std::string>&, TitleDataCallback) override {}
    void UpdatePlayerStatistics(const std::string&, const std::vector<clients::StatisticUpdate>&, StatusCallback) override {}
    void GetLeaderboard(const std::string&, const std::string&, int, int, LeaderboardCallback) override {}
    void GetLeaderboardAroundPlayer(const std::string&, const std::string&, const std::string&, int,
                                    std::optional<std::uint32_t>, LeaderboardCallback) override {}
    void GetPlayerStatistics(const std::string&, const std::vector<std::string>&, StatisticsCallback) override {}
    void GetPlayerStatisticVersions(const std::string&, const std::string&, StatisticVersionsCallback) override {}
};

}  // namespace qv::test
