#pragma once
// The JSON form of the backend's records, shared by the HTTP client and the server, so the two
// sides read what the other writes. Each operation is a POST of a JSON object to
// "/Client/<Operation>"; the session ticket travels in the header kTicketHeader. A success is
// HTTP 200 with {"code": 200, "data": {...}}; a failure has a 4xx or 5xx status and
// {"code": <http status>, "error": <name>, "errorCode": <code>, "errorMessage": <text>}.

#include "clients/backend/BackendRecords.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qv::clients::backend_wire {

inline constexpr const char* kTicketHeader = "X-Session-Ticket";

nlohmann::json ErrorBody(const BackendStatus& status, int httpStatus);
// The status an error body carries; none when `body` is not one.
std::optional<BackendStatus> StatusOfErrorBody(const std::string& body);
// The HTTP status a failed operation answers with.
int HttpStatusOf(const BackendStatus& status);

nlohmann::json ToJson(const PlayerProfile& profile);
nlohmann::json ToJson(const UserDataResult& data);
nlohmann::json ToJson(const Leaderboard& board);
nlohmann::json ToJson(const std::vector<StatisticValue>& values);
nlohmann::json ToJson(const std::vector<StatisticVersion>& versions);

// Readers of the answers; they throw nlohmann::json::exception on a malformed answer.
PlayerProfile ProfileOf(const nlohmann::json& json);
UserDataResult UserDataOf(const nlohmann::json& json);
Leaderboard LeaderboardOf(const nlohmann::json& json);
std::vector<StatisticValue> StatisticValuesOf(const nlohmann::json& json);
std::vector<StatisticVersion> StatisticVersionsOf(const nlohmann::json& json);

const char* OperationOf(UserDataKind kind, bool update);

}  // namespace qv::clients::backend_wire
