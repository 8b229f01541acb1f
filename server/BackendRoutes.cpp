/*
 * Turns each POST into a store call and the store's outcome into JSON. Register binds every
 * operation to a small handler through Route, and Serve is the common path around the handlers: it
 * checks the body, runs the ticket check and the handler as one job of the CommitQueue, then sends
 * whatever outcome that job left. Handlers read fields through the helpers at the top, which throw
 * BadRequest on a missing or mistyped field; the queue undoes the job's writes and rethrows, and
 * Serve turns the exception into an invalid-parameters answer. Handlers never touch the HTTP
 * response themselves.
 */
#include "server/BackendRoutes.h"

#include "clients/backend/BackendLimits.h"
#include "clients/backend/BackendWire.h"

#include "engine/core/Log.h"

#include <limits>

namespace qv::server {
namespace {

using clients::BackendStatus;
using nlohmann::json;
namespace wire = clients::backend_wire;
namespace errors = clients::backend_errors;

// A request field that is missing or of the wrong type.
class BadRequest final : public std::exception {
public:
    explicit BadRequest(std::string why) : reason(std::move(why)) {}
    const char* what() const noexcept override { return reason.c_str(); }

private:
    std::string reason;
};

const json& Required(const json& body, const char* name) {
    // The check must come first: operator[] on a const json object has no defined result for an
    // absent key. A field holding null counts as present here and is left to the caller's type
    // check. The returned reference points into `body`.
    if (!body.contains(name)) throw BadRequest(std::string("the field \"") + name + "\" is missing");
    return body[name];
}

std::string String(const json& body, const char* name) {
    const json& value = Required(body, name);
    if (!value.is_string()) throw BadRequest(std::string("the field \"") + name + "\" is not text");
    return value.get<std::string>();
}

// Treats null like a missing field, both giving an empty string, which the handlers read as "the
// ticket's own player"; a number or a list still throws.
std::string OptionalString(const json& body, const char* name) {
    return body.contains(name) && !body[name].is_null() ? String(body, name) : std::string();
}

// Accepts integers only, so 2.0 is refused, and both bounds are inclusive. `most` must not be
// negative, as it is cast to unsigned for the first comparison.
std::int64_t Integer(const json& value, const char* name, std::int64_t least, std::int64_t most) {
    if (!value.is_number_integer()) throw BadRequest(std::string("the field \"") + name + "\" is not a whole number");
    // A number beyond signed 64-bit arrives as unsigned; anything beyond the range is refused.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)) {
        throw BadRequest(std::string("the field \"") + name + "\" is out of range");
    }
    // An unsigned value that gets here fits the signed type. Without the check above,
    // 18446744073709551615 would be read as -1 and pass as a statistic's value.
    const auto number = value.get<std::int64_t>();
    if (number < least || number > most) throw BadRequest(std::string("the field \"") + name + "\" is out of range");
    return number;
}

std::vector<std::string> Strings(const json& value, const char* name) {
    if (!value.is_array()) throw BadRequest(std::string("the field \"") + name + "\" is not a list");
    std::vector<std::string> list;
    for (const auto& item : value) {
        if (!item.is_string()) throw BadRequest(std::string("the field \"") + name + "\" holds a non-text entry");
        list.push_back(item.get<std::string>());
    }
    return list;
}

std::map<std::string, std::string> StringMap(const json& value, const char* name) {
    if (!value.is_object()) throw BadRequest(std::string("the field \"") + name + "\" is not an object");
    std::map<std::string, std::string> map;
    for (const auto& [key, item] : value.items()) {
        if (!item.is_string()) throw BadRequest(std::string("the field \"") + name + "\" holds a non-text value");
        map.emplace(key, item.get<std::string>());
    }
    return map;
}

clients::UserDataKind KindOf(bool publisher) {
    return publisher ? clients::UserDataKind::Publisher : clients::UserDataKind::Player;
}

// On failure `data` is dropped, so a handler may fill it without looking at the status first.
void Answer(httplib::Response& response, const BackendStatus& status, const json& data) {
    if (status.Ok()) {
        response.status = 200;
        response.set_content(json{{"code", 200}, {"data", data}}.dump(), "application/json");
        return;
    }
    // Set before the body is built, because ErrorBody is handed the same number.
    response.status = wire::HttpStatusOf(status);
    response.set_content(wire::ErrorBody(status, response.status).dump(), "application/json");
}

template <class T>
std::pair<BackendStatus, json> Reply(const clients::BackendStore::Outcome<T>& outcome) {
    return {outcome.status, outcome.status.Ok() ? wire::ToJson(outcome.value) : json::object()};
}

}  // namespace

BackendRoutes::BackendRoutes(clients::BackendStore& backendStore, CommitQueue& commitQueue)
    : store(backendStore), commits(commitQueue) {}

void BackendRoutes::Serve(const httplib::Request& request, httplib::Response& response, bool needsTicket,
                          const Handler& handler) {
    if (request.body.size() > clients::backend_limits::kMaxBodyBytes) {
        Answer(response, errors::Make(errors::kInvalidParams, "the request is larger than 64 KiB"), {});
        // Has to follow Answer, which sets a status of its own from the error.
        response.status = 413;
        return;
    }
    // The parser refuses ill-formed UTF-8 in strings, so no invalid text gets further.
    const json body = json::parse(request.body, nullptr, false);
    // With exceptions turned off, a parse failure gives a discarded value, which is no object
    // either; this one test thus refuses broken JSON, an empty body, lists and bare values. An
    // operation without required fields still needs {}.
    if (!body.is_object()) {
        return Answer(response, errors::Make(errors::kInvalidParams, "the body is not a JSON object of UTF-8 text"), {});
    }
    const std::string ticket = request.get_header_value(wire::kTicketHeader);
    std::pair<BackendStatus, json> outcome;
    try {
        // The job may run on another request's thread, the one leading the batch. Capturing locals
        // by reference works because Run returns only after the job is done.
        const bool stored = commits.Run([&] {
            std::string player;
            if (needsTicket) {
                // The ticket is checked in the same job as the handler, so no other request's job
                // comes between the check and the write.
                auto owner = store.Authenticate(ticket);
                if (!owner.status.Ok()) {
                    outcome = {owner.status, json()};
                    return;
                }
                player = std::move(owner.value);
            }
            outcome = handler(Call{body, player});
        });
        // The handler may have reported success before the commit failed, so its outcome is
        // replaced.
        if (!stored) outcome = {errors::Make(errors::kInternalError, "the store failed"), json()};
    } catch (const BadRequest& bad) {
        outcome = {errors::Make(errors::kInvalidParams, bad.what()), json()};
    } catch (const json::exception& bad) {
        outcome = {errors::Make(errors::kInvalidParams, bad.what()), json()};
    }
    Answer(response, outcome.first, outcome.second);
}

void BackendRoutes::Route(httplib::Server& server, const std::string& operation, bool needsTicket, Handler handler) {
    // The closure keeps `this` and its own copy of the handler, so this object must outlive the
    // server's serving.
    server.Post("/Client/" + operation,
                [this, needsTicket, handler = std::move(handler)](const httplib::Request& request,
                                                                  httplib::Response& response) {
                    Serve(request, response, needsTicket, handler);
                });
}

void BackendRoutes::Register(httplib::Server& server) {
    constexpr auto kInt32Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto kInt32Min = std::numeric_limits<std::int32_t>::min();
    // The one route without a ticket: call.player is empty here, and the session ticket it returns
    // is what the other routes expect in their header.
    Route(server, "LoginWithCustomID", false, [this](const Call& call) -> std::pair<BackendStatus, json> {
        const auto create = Required(call.body, "CreateAccount");
        if (!create.is_boolean()) throw BadRequest("the field \"CreateAccount\" is not true or false");
        const clients::LoginResult login = store.Login(String(call.body, "CustomId"), create.get<bool>());
        if (!login.success) return {errors::Make(login.errorCode, login.errorMessage), {}};
        return {{}, {{"PlayFabId", login.playFabId}, {"SessionTicket", login.sessionTicket}, {"NewlyCreated", login.newlyCreated}}};
    });
    Route(server, "GetPlayerProfile", true, [this](const Call& call) -> std::pair<BackendStatus, json> {
        const std::string id = OptionalString(call.body, "PlayFabId");
        const auto outcome = store.GetProfile(id.empty() ? call.player : id);
        return {outcome.status, outcome.status.Ok() ? json{{"PlayerProfile", wire::ToJson(outcome.value)}} : json()};
    });
    Route(server, "UpdateUserTitleDisplayName", true, [this](const Call& call) -> std::pair<BackendStatus, json> {
        return {store.UpdateDisplayName(call.player, String(call.body, "DisplayName")), json::object()};
    });
    Route(server, "UpdateAvatarUrl", true, [this](const Call& call) -> std::pair<BackendStatus, json> {
        return {store.UpdateAvatarUrl(call.player, String(call.body, "ImageUrl")), json::object()};
    });
    // Two passes register four routes, a read and a write for player data and the same pair for
    // publisher data; OperationOf gives each its name.
    for (const bool publisher : {false, true}) {
        Route(server, wire::OperationOf(KindOf(publisher), false), true, [this, publisher](const Call& call) {
            const std::string id = OptionalString(call.body, "PlayFabId");
            std::optional<std::vector<std::string>> keys;
            // Missing or null keys reach the store as nullopt, kept apart from an empty list,
            // which is passed on as a list of none.
            if (call.body.contains("Keys") && !call.body["Keys"].is_null()) keys = Strings(call.body["Keys"], "Keys");
            return Reply(store.GetUserData(call.player, KindOf(publisher), id.empty() ? call.player : id, keys));
        });
        // Whatever player the body names, the write lands on the ticket's own.
        Route(server, wire::OperationOf(KindOf(publisher), true), true, [this, publisher](const Call& call) {
            // Both fields may be left out, giving empty collections, but unlike "Keys" above a
            // null is refused, since it is neither an object nor a list.
            const auto data = call.body.contains("Data") ? StringMap(call.body["Data"], "Data") : std::map<std::string, std::string>{};
            const auto removals = call.body.contains("KeysToRemove") ? Strings(call.body["KeysToRemove"], "KeysToRemove")
                                                                     : std::vector<std::string>{};
            // Without the field the update goes to the store as Private, so a client has to send
            // "Public" with each update that wants it; the match is case-sensitive.
            const std::string permission = call.body.contains("Permission") ? String(call.body, "Permission") : "Private";
            if (permission != "Public" && permission != "Private") throw BadRequest("unknown permission");
            const auto outcome = store.UpdateUserData(call.player, KindOf(publisher), data, removals,
                                                      permission == "Public" ? clients::DataPermission::Public
                                                                             : clients::DataPermission::Private);
            return std::pair<BackendStatus, json>{outcome.status, json{{"DataVersion", outcome.value}}};
        });
    }
    Route(server, "GetTitleData", true, [this](const Call& call) -> std::pair<BackendStatus, json> {
        const auto keys = call.body.contains("Keys") ? Strings(call.body["Keys"], "Keys") : std::vector<std::string>{};
        const auto outcome = store.GetTitleData(keys);
        return {outcome.status, json{{"Data", outcome.value}}};
    });
    Route(server, "UpdatePlayerStatistics", true, [this, kInt32Max, kInt32Min](const Call& call) -> std::pair<BackendStatus, json> {
        const json& list = Required(call.body, "Statistics");
        if (!list.is_array()) throw BadRequest("the field \"Statistics\" is not a list");
        std::vector<clients::StatisticUpdate> updates;
        for (const auto& item : list) {
            if (!item.is_object()) throw BadRequest("a statistic is not an object");
            // All entries are checked before the store is called, so one bad entry means none is
            // written. The range makes the cast lossless: 2147483647 passes, 2147483648 is
            // refused.
            updates.push_back({String(item, "StatisticName"),
                               static_cast<std::int32_t>(Integer(Required(item, "Value"), "Value", kInt32Min, kInt32Max))});
        }
        return {store.UpdateStatistics(call.player, updates), json::object()};
    });
    Route(server, "GetLeaderboard", true, [this](const Call& call) {
        return Reply(store.GetLeaderboard(String(call.body, "StatisticName"),
                                          static_cast<int>(Integer(Required(call.body, "StartPosition"), "StartPosition", 0, 1'000'000'000)),
                                          static_cast<int>(Integer(Required(call.body, "MaxResultsCount"), "MaxResultsCount", 1, 100))));
    });
    Route(server, "GetLeaderboardAroundPlayer", true, [this](const Call& call) {
        const std::string id = OptionalString(call.body, "PlayFabId");
        std::optional<std::int64_t> version;
        if (call.body.contains("Version") && !call.body["Version"].is_null()) {
            // Checked against the unsigned 32-bit range, 0 to 4294967295, but held in 64 bits, as
            // an int32 would lose the upper half.
            version = Integer(call.body["Version"], "Version", 0, std::numeric_limits<std::uint32_t>::max());
        }
        return Reply(store.GetLeaderboardAround(id.empty() ? call.player : id, String(call.body, "StatisticName"),
                                                static_cast<int>(Integer(Required(call.body, "MaxResultsCount"), "MaxResultsCount", 1, 100)),
                                                version));
    });
    Route(server, "GetPlayerStatistics", true, [this](const Call& call) {
        const auto names = call.body.contains("StatisticNames") ? Strings(call.body["StatisticNames"], "StatisticNames")
                                                                : std::vector<std::string>{};
        return Reply(store.GetPlayerStatistics(call.player, names));
    });
    Route(server, "GetPlayerStatisticVersions", true, [this](const Call& call) {
        return Reply(store.GetStatisticVersions(String(call.body, "StatisticName")));
    });
}

}  // namespace qv::server
