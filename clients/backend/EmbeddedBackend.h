#pragma once
// The backend of a machine without the service: a world service on a BackendStore in
// `<data-dir>/backend.sqlite` (in memory when the world has no data folder), with the
// statistics of `<assets>/backend/statistics.json` and the world's wall clock. A request is
// stored when it is made and answered at the start of the next frame (answers queued while
// answering wait for the frame after). A damaged file is moved aside and logged.
//
//     auto& backend = world.AddService<qv::clients::EmbeddedBackend>();
//     backend.Store().SeedAccount("custom-id", "Name", /*banned=*/true);   // tests seed through the store

#include "clients/backend/BackendClient.h"
#include "clients/backend/BackendStore.h"

#include "engine/core/WorldService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace qv::clients {

class EmbeddedBackend final : public BackendClient, public engine::WorldService {
public:
    static constexpr const char* kFileName = "backend.sqlite";

    struct LoginRequest {
        std::string customId;
        bool createAccount = false;
    };

    explicit EmbeddedBackend(engine::World& world);
    explicit EmbeddedBackend(BackendStore::Options options);

    void LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) override;
    void GetPlayerProfile(const std::string& ticket, const std::string& playFabId, ProfileCallback done) override;
    void UpdateUserTitleDisplayName(const std::string& ticket, const std::string& displayName,
                                    StatusCallback done) override;
    void UpdateAvatarUrl(const std::string& ticket, const std::string& url, StatusCallback done) override;
    void GetUserData(const std::string& ticket, UserDataKind kind, const std::string& playFabId,
                     const std::optional<std::vector<std::string>>& keys, UserDataCallback done) override;
    void UpdateUserData(const std::string& ticket, UserDataKind kind, const std::map<std::string, std::string>& data,
                        const std::vector<std::string>& keysToRemove, DataPermission permission,
                        VersionCallback done) override;
    void GetTitleData(const std::string& ticket, const std::vector<std::string>& keys, TitleDataCallback done) override;
    void UpdatePlayerStatistics(const std::string& ticket, const std::vector<StatisticUpdate>& statistics,
                                StatusCallback done) override;
    void GetLeaderboard(const std::string& ticket, const std::string& statisticName, int startPosition, int maxCount,
                        LeaderboardCallback done) override;
    void GetLeaderboardAroundPlayer(const std::string& ticket, const std::string& playFabId,
                                    const std::string& statisticName, int maxCount,
                                    std::optional<std::uint32_t> version, LeaderboardCallback done) override;
    void GetPlayerStatistics(const std::string& ticket, const std::vector<std::string>& names,
                             StatisticsCallback done) override;
    void GetPlayerStatisticVersions(const std::string& ticket, const std::string& statisticName,
                                    StatisticVersionsCallback done) override;

    const std::vector<LoginRequest>& LoginRequests() const { return loginRequests; }
    // While false every request fails with "ServiceUnavailable".
    void SetReachable(bool reachable) { online = reachable; }
    BackendStore& Store() { return *store; }

    void OnFrameBegin() override;

private:
    // Runs `work` with the ticket's player now and queues its answer; a backend that is
    // unreachable or a ticket that proves no one answers the failure instead.
    template <class Result, class Callback, class Work>
    void Serve(const std::string& ticket, Callback done, Work work);
    template <class... Args, class Callback>
    void Answer(Callback done, Args... args);

    std::unique_ptr<BackendStore> store;
    std::vector<LoginRequest> loginRequests;
    std::vector<std::function<void()>> answers;
    bool online = true;
};

}  // namespace qv::clients
