#pragma once
// The backend over HTTP: every operation is a JSON post to quil-vantor-server at `baseAddress`
// (the server's root, "http://host:port"), run by a web client of its own that advances at the
// start of every frame, so answers arrive on the main thread in a later frame. The ticket goes
// in a header, never in an address or a log line. A server that cannot be reached, or answers
// something that is not the protocol, gives "ServiceUnavailable".

#include "clients/backend/BackendClient.h"

#include "engine/core/WorldService.h"
#include "engine/web/WebClient.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::clients {

class HttpBackend final : public BackendClient, public engine::WorldService {
public:
    HttpBackend(std::string baseAddress, engine::WebClient::Options webOptions);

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

    void OnFrameBegin() override;
    // Blocks until a transfer has news or `maxMilliseconds` pass (tests without a frame loop).
    void Wait(int maxMilliseconds) { web.Wait(maxMilliseconds); }

private:
    // Gets the answer's status and its "data" object (null on failure).
    using Handler = std::function<void(const BackendStatus&, const nlohmann::json&)>;
    struct Pending {
        std::shared_ptr<engine::WebRequest> request;
        Handler handler;
    };
    void Send(const std::string& operation, const std::string& ticket, const nlohmann::json& body, Handler handler);
    // Sends an operation whose answer is read by `read` from the data object.
    template <class Result, class Callback, class Read>
    void Call(const std::string& operation, const std::string& ticket, const nlohmann::json& body, Callback done,
              Read read);
    void Complete(const engine::WebRequest& request, const Handler& handler);

    std::string base;
    engine::WebClient web;
    std::vector<Pending> pending;
    std::vector<Handler> refused;  // answered at the next frame without a request
};

}  // namespace qv::clients
