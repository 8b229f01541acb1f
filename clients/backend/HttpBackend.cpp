#include "clients/backend/HttpBackend.h"

#include "clients/backend/BackendWire.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv::clients {
namespace {

using nlohmann::json;

BackendStatus Unavailable(const std::string& why) {
    return backend_errors::Make(backend_errors::kServiceUnavailable, why);
}

}  // namespace

HttpBackend::HttpBackend(std::string baseAddress, engine::WebClient::Options webOptions)
    : base(std::move(baseAddress)), web(std::move(webOptions)) {
    while (!base.empty() && base.back() == '/') base.pop_back();
}

void HttpBackend::Send(const std::string& operation, const std::string& ticket, const json& body, Handler handler) {
    std::vector<engine::HttpHeader> headers;
    if (!ticket.empty()) headers.push_back({backend_wire::kTicketHeader, ticket});
    std::string text;
    try {
        text = body.dump();
    } catch (const json::type_error&) {
        // Text that is not UTF-8 cannot be sent; it is refused here as the server would refuse it.
        refused.push_back(std::move(handler));
        return;
    }
    auto request = web.PostJson(base + "/Client/" + operation, text, headers);
    pending.push_back({std::move(request), std::move(handler)});
}

template <class Result, class Callback, class Read>
void HttpBackend::Call(const std::string& operation, const std::string& ticket, const json& body, Callback done,
                       Read read) {
    Send(operation, ticket, body, [done = std::move(done), read = std::move(read)](const BackendStatus& status,
                                                                                   const json& data) {
        if (!done) return;
        if (!status.Ok()) return done(status, Result{});
        done(status, read(data));
    });
}

void HttpBackend::Complete(const engine::WebRequest& request, const Handler& handler) {
    if (request.Succeeded()) {
        const json answer = json::parse(request.Text(), nullptr, false);
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
            try {
                return handler(BackendStatus{}, answer["data"]);
            } catch (const json::exception& error) {
                engine::log::Warn("backend answer to {} is malformed ({})", request.Url(), error.what());
                return handler(Unavailable("the backend's answer is malformed"), json());
            }
        }
        engine::log::Warn("backend answer to {} is not the backend protocol", request.Url());
        return handler(Unavailable("the backend's answer is not the backend protocol"), json());
    }
    if (auto status = backend_wire::StatusOfErrorBody(request.ErrorBody())) return handler(*status, json());
    return handler(Unavailable("the backend is unreachable (" + request.Error() + ")"), json());
}

void HttpBackend::OnFrameBegin() {
    web.Poll();
    // Taken out first: a handler that sends another request queues it for a later frame.
    std::vector<Pending> done;
    std::erase_if(pending, [&](Pending& item) {
        if (!item.request->IsDone()) return false;
        done.push_back(std::move(item));
        return true;
    });
    for (const auto& item : done) Complete(*item.request, item.handler);
    for (const auto& handler : std::exchange(refused, {})) {
        handler(backend_errors::Make(backend_errors::kInvalidParams, "the request holds text that is not UTF-8"), json());
    }
}

void HttpBackend::LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) {
    Send("LoginWithCustomID", "", {{"CustomId", customId}, {"CreateAccount", createAccount}},
         [done = std::move(done)](const BackendStatus& status, const json& data) {
             if (!done) return;
             if (!status.Ok()) return done(FailedLogin(status));
             LoginResult login;
             login.success = true;
             login.playFabId = data.at("PlayFabId").get<std::string>();
             login.sessionTicket = data.at("SessionTicket").get<std::string>();
             login.newlyCreated = data.at("NewlyCreated").get<bool>();
             done(login);
         });
}

void HttpBackend::GetPlayerProfile(const std::string& ticket, const std::string& playFabId, ProfileCallback done) {
    Call<PlayerProfile>("GetPlayerProfile", ticket, {{"PlayFabId", playFabId}}, std::move(done),
                        [](const json& data) { return backend_wire::ProfileOf(data.at("PlayerProfile")); });
}

void HttpBackend::UpdateUserTitleDisplayName(const std::string& ticket, const std::string& displayName,
                                             StatusCallback done) {
    Send("UpdateUserTitleDisplayName", ticket, {{"DisplayName", displayName}},
         [done = std::move(done)](const BackendStatus& status, const json&) { if (done) done(status); });
}

void HttpBackend::UpdateAvatarUrl(const std::string& ticket, const std::string& url, StatusCallback done) {
    Send("UpdateAvatarUrl", ticket, {{"ImageUrl", url}},
         [done = std::move(done)](const BackendStatus& status, const json&) { if (done) done(status); });
}

void HttpBackend::GetUserData(const std::string& ticket, UserDataKind kind, const std::string& playFabId,
                              const std::optional<std::vector<std::string>>& keys, UserDataCallback done) {
    json body{{"PlayFabId", playFabId}};
    if (keys) body["Keys"] = *keys;
    Call<UserDataResult>(backend_wire::OperationOf(kind, false), ticket, body, std::move(done),
                         [](const json& data) { return backend_wire::UserDataOf(data); });
}

void HttpBackend::UpdateUserData(const std::string& ticket, UserDataKind kind,
                                 const std::map<std::string, std::string>& data,
                                 const std::vector<std::string>& keysToRemove, DataPermission permission,
                                 VersionCallback done) {
    const json body{{"Data", data}, {"KeysToRemove", keysToRemove},
                    {"Permission", permission == DataPermission::Public ? "Public" : "Private"}};
    Call<std::uint32_t>(backend_wire::OperationOf(kind, true), ticket, body, std::move(done),
                        [](const json& answer) { return answer.at("DataVersion").get<std::uint32_t>(); });
}

void HttpBackend::GetTitleData(const std::string& ticket, const std::vector<std::string>& keys, TitleDataCallback done) {
    Call<std::map<std::string, std::string>>("GetTitleData", ticket, {{"Keys", keys}}, std::move(done), [](const json& data) {
        return data.at("Data").get<std::map<std::string, std::string>>();
    });
}

void HttpBackend::UpdatePlayerStatistics(const std::string& ticket, const std::vector<StatisticUpdate>& statistics,
                                         StatusCallback done) {
    json list = json::array();
    for (const auto& update : statistics) list.push_back({{"StatisticName", update.name}, {"Value", update.value}});
    Send("UpdatePlayerStatistics", ticket, {{"Statistics", list}},
         [done = std::move(done)](const BackendStatus& status, const json&) { if (done) done(status); });
}

void HttpBackend::GetLeaderboard(const std::string& ticket, const std::string& statisticName, int startPosition,
                                 int maxCount, LeaderboardCallback done) {
    const json body{{"StatisticName", statisticName}, {"StartPosition", startPosition}, {"MaxResultsCount", maxCount}};
    Call<Leaderboard>("GetLeaderboard", ticket, body, std::move(done),
                      [](const json& data) { return backend_wire::LeaderboardOf(data); });
}

void HttpBackend::GetLeaderboardAroundPlayer(const std::string& ticket, const std::string& playFabId,
                                             const std::string& statisticName, int maxCount,
                                             std::optional<std::uint32_t> version, LeaderboardCallback done) {
    json body{{"PlayFabId", playFabId}, {"StatisticName", statisticName}, {"MaxResultsCount", maxCount}};
    if (version) body["Version"] = *version;
    Call<Leaderboard>("GetLeaderboardAroundPlayer", ticket, body, std::move(done),
                      [](const json& data) { return backend_wire::LeaderboardOf(data); });
}

void HttpBackend::GetPlayerStatistics(const std::string& ticket, const std::vector<std::string>& names,
                                      StatisticsCallback done) {
    Call<std::vector<StatisticValue>>("GetPlayerStatistics", ticket, {{"StatisticNames", names}}, std::move(done),
                                      [](const json& data) { return backend_wire::StatisticValuesOf(data); });
}

void HttpBackend::GetPlayerStatisticVersions(const std::string& ticket, const std::string& statisticName,
                                             StatisticVersionsCallback done) {
    Call<std::vector<StatisticVersion>>("GetPlayerStatisticVersions", ticket, {{"StatisticName", statisticName}},
                                        std::move(done),
                                        [](const json& data) { return backend_wire::StatisticVersionsOf(data); });
}

}  // namespace qv::clients
