// PlayFabManager: the display name, the avatar address and the per-player, publisher and title data.
#include "online/PlayFabManager.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {

namespace {

namespace errors = clients::backend_errors;

// Methods that answer with text pass the error's name, so it is looked up once here. The publisher
// data methods answer with the error itself and use errors::kNotAuthenticated and
// errors::kInvalidParams directly.
const std::string kNotAuthenticated = errors::NameOf(errors::kNotAuthenticated);
const std::string kInvalidParams = errors::NameOf(errors::kInvalidParams);

// The (ok, error name) answer of a status.
void AnswerStatus(const PlayFabManager::ResultCallback& callback, const clients::BackendStatus& status) {
    // A caller that does not want the answer may pass an empty callback, so it has to be tested
    // before it is invoked. The methods that answer without this helper make the same test
    // themselves.
    if (!callback) return;
    if (status.Ok()) {
        callback(true, std::nullopt);
    } else {
        callback(false, status.name);
    }
}

// The (ok, error code) answer of a status.
void AnswerCode(const PlayFabManager::CodeCallback& callback, const clients::BackendStatus& status) {
    if (!callback) return;
    if (status.Ok()) {
        callback(true, std::nullopt);
    } else {
        // Passes status.code where AnswerStatus passes status.name. The two helpers are not
        // interchangeable, because their callback types carry different error values.
        callback(false, status.code);
    }
}

}  // namespace

// The request methods here share this order: check the login, get the bound client, then send with
// the session ticket. A failed login check answers before the method returns, so a caller must be
// ready for its callback to run inside the call itself. The backend's verdict comes through the
// lambda.
void PlayFabManager::ClientUpdateUserDisplayName(const std::string& displayName, ResultCallback callback) {
    if (!CheckLogin(true)) {
        if (callback) callback(false, kNotAuthenticated);
        return;
    }
    clients::BackendClient* client = BoundClient();
    // Without a bound client the method ends with no request and no call of the callback. Code
    // that waits for an answer must not rely on one in this case.
    if (!client) return;
    // The callback is moved into the lambda only here, after the last path that could still need
    // it. Moving it earlier would leave the login branch with an emptied callback.
    client->UpdateUserTitleDisplayName(state->sessionTicket, displayName,
                                       [callback = std::move(callback)](const clients::BackendStatus& status) {
                                           AnswerStatus(callback, status);
                                       });
}

// A callback passed here hears false only from the login check. Once the request is sent it hears
// either success or nothing, so it cannot be used to detect that the backend turned the address
// down.
void PlayFabManager::ClientUpdateUserAvatarUrl(const std::string& url, ResultCallback callback) {
    if (!CheckLogin(true)) {
        if (callback) callback(false, kNotAuthenticated);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->UpdateAvatarUrl(state->sessionTicket, url,
                            [callback = std::move(callback)](const clients::BackendStatus& status) {
                                if (!status.Ok()) {
                                    // Nobody waits on a rejected look: it is only logged.
                                    engine::log::Warn("avatar address update refused: {}", status.message);
                                    return;
                                }
                                if (callback) callback(true, std::nullopt);
                            });
}

// Asks for the profile of the logged-in player, under state->playFabId, and flattens it into a
// string map so that it fits the same DataCallback as the user data.
void PlayFabManager::ClientGetPlayerProfile(DataCallback callback) {
    if (!CheckLogin(true)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetPlayerProfile(
        state->sessionTicket, state->playFabId,
        [callback = std::move(callback)](const clients::BackendStatus& status, const clients::PlayerProfile& profile) {
            if (!callback) return;
            if (!status.Ok()) {
                callback(false, status.name, std::nullopt);
                return;
            }
            // AvatarUrl and DisplayName are present in each successful answer, even when their
            // values are empty strings.
            DataMap fields{{"AvatarUrl", profile.avatarUrl}, {"DisplayName", profile.displayName}};
            // CountryCode is added only when a location exists, so readers must look the key up
            // rather than assume it. With the codes "US" and "CA" the map gets "US". The emptiness
            // test also guards front(), which is undefined on an empty container.
            if (!profile.locationCountryCodes.empty()) fields["CountryCode"] = profile.locationCountryCodes.front();
            callback(true, std::nullopt, fields);
        });
}

// Keeps only the value of each record and drops the rest. A missing map and an empty one both
// become nullopt, so a successful read can arrive as (true, nullopt, nullopt), and callers must
// test the map before using it. It needs no manager object, which lets the answer lambdas call it
// without capturing one that may be gone by then.
std::optional<PlayFabManager::DataMap> PlayFabManager::UserDataResultToDictionary(
    const std::optional<std::map<std::string, clients::UserDataRecord>>& records) {
    if (!records || records->empty()) return std::nullopt;
    DataMap values;
    for (const auto& [key, record] : *records) values.emplace(key, record.value);
    return values;
}

// The other ClientGetUserData overloads end here. The id goes both to the login check and to the
// request, so this form can name a player other than the current one. A keys value of nullopt is
// passed on as it is, which differs from an empty list.
void PlayFabManager::ClientGetUserData(const std::string& playfabId,
                                       const std::optional<std::vector<std::string>>& keys, DataCallback callback) {
    if (!CheckLogin(true, &playfabId)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetUserData(
        state->sessionTicket, clients::UserDataKind::Player, playfabId, keys,
        [callback = std::move(callback)](const clients::BackendStatus& status, const clients::UserDataResult& result) {
            if (!callback) return;
            if (!status.Ok()) {
                callback(false, status.name, std::nullopt);
                return;
            }
            callback(true, std::nullopt, UserDataResultToDictionary(result.data));
        });
}

void PlayFabManager::ClientGetUserData(const std::vector<std::string>& keys, DataCallback callback) {
    ClientGetUserData(PlayfabId(), keys, std::move(callback));
}

void PlayFabManager::ClientGetUserData(DataCallback callback) {
    ClientGetUserData(PlayfabId(), std::nullopt, std::move(callback));
}

// An empty key is turned into nullopt, so it makes the same request as the overload without keys
// instead of asking for a record named "". A key such as "coins" becomes a list of one.
void PlayFabManager::ClientGetUserData(const std::string& key, DataCallback callback) {
    ClientGetUserData(PlayfabId(), key.empty() ? std::nullopt : std::optional(std::vector<std::string>{key}),
                      std::move(callback));
}

// The id is used for the login check only. The write itself carries the session ticket and no
// player id, so passing another id does not redirect the data.
void PlayFabManager::ClientUpdateUserData(const std::string& playfabId, const DataMap& data,
                                          DataVersionCallback callback) {
    if (!CheckLogin(true, &playfabId)) {
        // A refusal still reports a data version, the one already held in the state, because
        // DataVersionCallback takes a version in failure as well as in success.
        if (callback) callback(false, kNotAuthenticated, state->playfabDataVersion);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    // The braces after data are the list of keys to remove, empty for a plain write.
    // ClientDeleteUserData uses the same backend call with these two arguments the other way
    // round.
    client->UpdateUserData(state->sessionTicket, clients::UserDataKind::Player, data, {},
                           clients::DataPermission::Public,
                           [weak = WeakState(state), callback = std::move(callback)](
                               const clients::BackendStatus& status, const std::uint32_t version) {
                               // The answer may come after the manager's state is destroyed. The
                               // weak reference does not prolong its life, and lock() keeps it
                               // alive just for this lambda.
                               const auto alive = weak.lock();
                               if (status.Ok()) {
                                   // The new version is stored before the callback runs, so a
                                   // callback that starts another update already works with it.
                                   if (alive) alive->SetDataVersion(version);
                                   if (callback) callback(true, std::nullopt, version);
                               } else if (callback) {
                                   // A failed write leaves the stored version alone and reports
                                   // it. If the state was at 7, the caller gets 7; if the state is
                                   // gone, it gets 0.
                                   callback(false, status.name, alive ? alive->DataVersion() : 0);
                               }
                           });
}

void PlayFabManager::ClientUpdateUserData(const DataMap& data, DataVersionCallback callback) {
    ClientUpdateUserData(PlayfabId(), data, std::move(callback));
}

void PlayFabManager::ClientUpdateUserData(const std::string& key, const std::string& value,
                                          DataVersionCallback callback) {
    // The key is tested before the login, so an empty key answers kInvalidParams even when nobody
    // is logged in.
    if (key.empty()) {
        if (callback) callback(false, kInvalidParams, state->localDataVersion);
        return;
    }
    ClientUpdateUserData(PlayfabId(), DataMap{{key, value}}, std::move(callback));
}

void PlayFabManager::ClientDeleteUserData(const std::vector<std::string>& keys, DataVersionCallback callback) {
    if (!CheckLogin(true)) {
        if (callback) callback(false, kNotAuthenticated, state->playfabDataVersion);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    // Deletion is an update with no values and a list of keys to remove.
    client->UpdateUserData(state->sessionTicket, clients::UserDataKind::Player, {}, keys,
                           clients::DataPermission::Public,
                           [weak = WeakState(state), callback = std::move(callback)](
                               const clients::BackendStatus& status, const std::uint32_t version) {
                               const auto alive = weak.lock();
                               if (status.Ok() && alive) alive->playfabDataVersion = version;
                               if (!callback) return;
                               // Read after the assignment above, and taken while alive still
                               // holds the state, so the failure branch needs no second lock.
                               const std::uint32_t kept = alive ? alive->playfabDataVersion : 0;
                               if (status.Ok()) {
                                   callback(true, std::nullopt, version);
                               } else {
                                   callback(false, status.name, kept);
                               }
                           });
}

void PlayFabManager::ClientGetUserPublisherData(const std::string& playfabId, CodeDataCallback callback) {
    if (!CheckLogin(true, &playfabId)) {
        if (callback) callback(false, errors::kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    // Same request as for player data with another UserDataKind, always without a key filter, so
    // there is no overload that asks for selected publisher keys.
    client->GetUserData(
        state->sessionTicket, clients::UserDataKind::Publisher, playfabId, std::nullopt,
        [callback = std::move(callback)](const clients::BackendStatus& status, const clients::UserDataResult& result) {
            if (!callback) return;
            if (!status.Ok()) {
                callback(false, status.code, std::nullopt);
                return;
            }
            callback(true, std::nullopt, UserDataResultToDictionary(result.data));
        });
}

void PlayFabManager::ClientGetUserPublisherData(CodeDataCallback callback) {
    ClientGetUserPublisherData(PlayfabId(), std::move(callback));
}

void PlayFabManager::ClientUpdateUserPublisherData(const std::string& playfabId, const DataMap& data,
                                                   CodeCallback callback) {
    if (!CheckLogin(true, &playfabId)) {
        if (callback) callback(false, errors::kNotAuthenticated);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    // As with player data, the id served the login check and is not part of the request. The
    // version in the backend's answer is ignored, so publisher writes never touch the data version
    // kept in the state.
    client->UpdateUserData(state->sessionTicket, clients::UserDataKind::Publisher, data, {},
                           clients::DataPermission::Public,
                           [callback = std::move(callback)](const clients::BackendStatus& status, std::uint32_t) {
                               AnswerCode(callback, status);
                           });
}

void PlayFabManager::ClientUpdateUserPublisherData(const DataMap& data, CodeCallback callback) {
    ClientUpdateUserPublisherData(PlayfabId(), data, std::move(callback));
}

// The single-key overloads meet here, so the empty-key test is written once and precedes the login
// check made by the map overload.
void PlayFabManager::ClientUpdateUserPublisherData(const std::string& playfabId, const std::string& key,
                                                   const std::string& value, CodeCallback callback) {
    if (key.empty()) {
        if (callback) callback(false, errors::kInvalidParams);
        return;
    }
    ClientUpdateUserPublisherData(playfabId, DataMap{{key, value}}, std::move(callback));
}

void PlayFabManager::ClientUpdateUserPublisherData(const std::string& key, const std::string& value,
                                                   CodeCallback callback) {
    ClientUpdateUserPublisherData(PlayfabId(), key, value, std::move(callback));
}

void PlayFabManager::ClientGetTitleData(const std::vector<std::string>& keys, DataCallback callback) {
    if (!CheckLogin(false)) {
        if (callback) callback(false, kNotAuthenticated, std::nullopt);
        return;
    }
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->GetTitleData(state->sessionTicket, keys,
                         [weak = WeakState(state), callback = std::move(callback)](
                             const clients::BackendStatus& status, const DataMap& data) {
                             if (!status.Ok()) {
                                 // DropLoginOn gets the status before the callback runs, so a
                                 // callback that retries at once meets the login state it left
                                 // behind. The user data reads above do not call it.
                                 DropLoginOn(weak, status);
                                 // The text is the backend's message, not the error name that the
                                 // login branch passes, so callers should show or log it rather
                                 // than compare it with a name.
                                 if (callback) callback(false, status.message, std::nullopt);
                                 return;
                             }
                             if (callback) callback(true, std::nullopt, data);
                         });
}

// The key is wrapped as it is. Unlike ClientGetUserData, an empty key is not turned into a request
// for everything.
void PlayFabManager::ClientGetTitleData(const std::string& key, DataCallback callback) {
    ClientGetTitleData(std::vector<std::string>{key}, std::move(callback));
}

}  // namespace qv
