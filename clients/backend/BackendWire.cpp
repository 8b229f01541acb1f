/*
 * Converts the backend's records to JSON bodies and back, and maps its statuses to HTTP codes and
 * error bodies. Each record reader mirrors a ToJson overload, so a key renamed on one side must be
 * renamed on the other. Times travel as ISO text and are held as UTC milliseconds. Record readers
 * throw a json exception on a missing required field or a wrong type, whereas StatusOfErrorBody
 * answers none for a body it cannot use. Nothing here keeps state, so the functions can be called
 * in any order.
 */
#include "clients/backend/BackendWire.h"

#include "clients/backend/BackendStatistics.h"

namespace qv::clients::backend_wire {
namespace {

using nlohmann::json;

// An absent key and an explicit null both give none. Text that is not a date throws a json
// exception, so callers handle it like any other malformed field. The contains test must come
// first, because operator[] on a const object requires the key to exist.
std::optional<std::int64_t> OptionalTime(const json& object, const char* key) {
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    auto stamp = BackendStatistics::UtcMsOfIso(object[key].get<std::string>());
    if (!stamp) throw json::other_error::create(501, "malformed date", &object);
    return stamp;
}

json TimeOrNull(const std::optional<std::int64_t>& stamp) {
    return stamp ? json(BackendStatistics::IsoOfUtcMs(*stamp)) : json(nullptr);
}

}  // namespace

// "code" carries the HTTP status and "errorCode" the backend's own number; only the latter is read
// back by StatusOfErrorBody.
json ErrorBody(const BackendStatus& status, int httpStatus) {
    return {{"code", httpStatus}, {"error", status.name}, {"errorCode", status.code}, {"errorMessage", status.message}};
}

std::optional<BackendStatus> StatusOfErrorBody(const std::string& body) {
    // With exceptions switched off, a syntax error yields a discarded value, which then fails the
    // is_object test below.
    const json parsed = json::parse(body, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("errorCode") || !parsed["errorCode"].is_number_integer()) return std::nullopt;
    BackendStatus status = backend_errors::Make(parsed["errorCode"].get<int>(), "");
    // The message is optional: without a text one, the status stays as Make built it from the
    // code. The body's "error" name is not read.
    if (parsed.contains("errorMessage") && parsed["errorMessage"].is_string()) status.message = parsed["errorMessage"];
    return status;
}

// Meant for failures only: every code not listed becomes 400, and a success would too.
int HttpStatusOf(const BackendStatus& status) {
    switch (status.code) {
        case backend_errors::kNotAuthenticated: return 401;
        case backend_errors::kAccountBanned: return 403;
        case backend_errors::kAccountNotFound: return 404;
        case backend_errors::kInternalError: return 500;
        case backend_errors::kServiceUnavailable: return 503;
        default: return 400;
    }
}

json ToJson(const PlayerProfile& profile) {
    return {{"PlayerId", profile.playFabId}, {"DisplayName", profile.displayName}, {"AvatarUrl", profile.avatarUrl}};
}

json ToJson(const UserDataResult& data) {
    json out{{"DataVersion", data.dataVersion}};
    // "Data" is left out when the optional is unset, but written as {} when it holds an empty map.
    // UserDataOf restores the same distinction.
    if (data.data) {
        json records = json::object();
        for (const auto& [key, record] : *data.data) {
            records[key] = {{"Value", record.value},
                            {"Permission", record.permission == DataPermission::Public ? "Public" : "Private"},
                            {"LastUpdated", BackendStatistics::IsoOfUtcMs(record.lastUpdatedMs)}};
        }
        out["Data"] = std::move(records);
    }
    return out;
}

json ToJson(const Leaderboard& board) {
    // Starts as an array so that an empty board is sent as [] and not as null.
    json entries = json::array();
    for (const auto& entry : board.entries) {
        json item{{"PlayFabId", entry.playFabId}, {"DisplayName", entry.displayName}, {"StatValue", entry.value},
                  {"Position", entry.position}};
        if (entry.profile) item["Profile"] = ToJson(*entry.profile);
        entries.push_back(std::move(item));
    }
    return {{"Leaderboard", std::move(entries)}, {"Version", board.version}, {"NextReset", TimeOrNull(board.nextResetMs)}};
}

json ToJson(const std::vector<StatisticValue>& values) {
    json list = json::array();
    for (const auto& value : values) {
        list.push_back({{"StatisticName", value.name}, {"Value", value.value}, {"Version", value.version}});
    }
    return {{"Statistics", std::move(list)}};
}

json ToJson(const std::vector<StatisticVersion>& versions) {
    json list = json::array();
    for (const auto& version : versions) {
        list.push_back({{"Version", version.version}, {"ActivationTime", BackendStatistics::IsoOfUtcMs(version.activatedMs)},
                        {"DeactivationTime", TimeOrNull(version.deactivatedMs)}});
    }
    return {{"StatisticVersions", std::move(list)}};
}

PlayerProfile ProfileOf(const json& in) {
    // The qualification is needed: the overload in this namespace hides the one in clients.
    return clients::ProfileOf(in.at("PlayerId").get<std::string>(), in.at("DisplayName").get<std::string>(),
                              in.at("AvatarUrl").get<std::string>());
}

UserDataResult UserDataOf(const json& in) {
    UserDataResult result;
    result.dataVersion = in.at("DataVersion").get<std::uint32_t>();
    if (in.contains("Data")) {
        result.data.emplace();
        for (const auto& [key, record] : in.at("Data").items()) {
            UserDataRecord value;
            value.value = record.at("Value").get<std::string>();
            // Anything but exactly "Public" is read as Private, so an unknown value never widens
            // access.
            value.permission = record.at("Permission") == "Public" ? DataPermission::Public : DataPermission::Private;
            // A missing or null time becomes 0, while a malformed one still throws.
            value.lastUpdatedMs = OptionalTime(record, "LastUpdated").value_or(0);
            result.data->emplace(key, std::move(value));
        }
    }
    return result;
}

Leaderboard LeaderboardOf(const json& in) {
    Leaderboard board;
    board.version = in.at("Version").get<std::int32_t>();
    board.nextResetMs = OptionalTime(in, "NextReset");
    for (const auto& item : in.at("Leaderboard")) {
        LeaderboardEntry entry;
        entry.playFabId = item.at("PlayFabId").get<std::string>();
        entry.displayName = item.at("DisplayName").get<std::string>();
        entry.value = item.at("StatValue").get<std::int32_t>();
        entry.position = item.at("Position").get<std::int32_t>();
        // The writer adds "Profile" only for entries that have one, so its absence is normal; a
        // profile that is present must be complete.
        if (item.contains("Profile")) entry.profile = ProfileOf(item.at("Profile"));
        board.entries.push_back(std::move(entry));
    }
    return board;
}

std::vector<StatisticValue> StatisticValuesOf(const json& in) {
    std::vector<StatisticValue> values;
    for (const auto& item : in.at("Statistics")) {
        values.push_back({item.at("StatisticName").get<std::string>(), item.at("Value").get<std::int32_t>(),
                          item.at("Version").get<std::uint32_t>()});
    }
    return values;
}

std::vector<StatisticVersion> StatisticVersionsOf(const json& in) {
    std::vector<StatisticVersion> versions;
    for (const auto& item : in.at("StatisticVersions")) {
        // A null "DeactivationTime" stays none, which keeps a version without an end distinct from
        // one that ended at time 0.
        versions.push_back({item.at("Version").get<std::uint32_t>(), OptionalTime(item, "ActivationTime").value_or(0),
                            OptionalTime(item, "DeactivationTime")});
    }
    return versions;
}

// Any kind other than Player takes the publisher names. The results are string literals, so
// callers need not free or copy them.
const char* OperationOf(UserDataKind kind, bool update) {
    if (kind == UserDataKind::Player) return update ? "UpdateUserData" : "GetUserData";
    return update ? "UpdateUserPublisherData" : "GetUserPublisherData";
}

}  // namespace qv::clients::backend_wire
