/*
 * Holds the login chain, the cached data version and the checks that guard operations. Login goes
 * through PlayfabLogin to LoginWithCustomID, which sends the request; the answer comes back the
 * same way, first stored as the context, then handed outwards with each layer reducing it for its
 * caller. Callbacks keep only a weak pointer to the state, so an answer that outlives the wrapper
 * finds nothing to change.
 */
#include "online/PlayFabManager.h"

#include "state/GameHost.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <utility>

namespace qv {

namespace errors = clients::backend_errors;

void PlayFabManager::LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done) {
    clients::BackendClient* client = BoundClient();
    if (!client) return;
    client->LoginWithCustomId(customId, true, [weak = WeakState(state),
                                                done = std::move(done)](const clients::LoginResult& result) {
        // Only storing the context depends on the state being alive; `done` is called either way.
        if (const auto alive = weak.lock(); alive && result.success) {
            alive->playFabId = result.playFabId;
            alive->sessionTicket = result.sessionTicket;
        }
        if (done) done(result);
    });
}

void PlayFabManager::PlayfabLogin(const std::string& id, CodeCallback callback) {
    LoginWithCustomID(id, [callback = std::move(callback)](const clients::LoginResult& result) {
        if (result.success) {
            if (callback) callback(true, std::nullopt);
            return;
        }
        // An error code of 0 is passed on as no code, so the caller sees a failure without a
        // reason.
        if (callback) callback(false, result.errorCode != 0 ? Code(result.errorCode) : std::nullopt);
        engine::log::Warn("Error:{}", result.errorMessage);
    });
}

void PlayFabManager::Login(const std::string& id, ResultCallback callback) {
    PlayfabLogin(id, [this, weak = WeakState(state), callback = std::move(callback)](bool ok, Code code) {
        // The state lives exactly as long as this wrapper, which cannot be copied.
        if (weak.lock() && OnAuthenticated) OnAuthenticated(ok);
        // The numeric code becomes the backend's name here: 1074 reaches the caller as
        // "NotAuthenticated".
        if (callback) callback(ok, code ? Text(errors::NameOf(*code)) : std::nullopt);
    });
}

// The session ticket alone decides this, so clearing it is what ends a login.
bool PlayFabManager::Authenticated() const { return state->HasContext(); }

std::string PlayFabManager::PlayfabId() const { return Authenticated() ? state->playFabId : std::string(); }

std::uint32_t PlayFabManager::State::DataVersion() {
    if (localDataVersion == 0) {
        localDataVersion = static_cast<std::uint32_t>(GameHost::Store().GetInt(kDataVersionKey, 0));
    }
    return localDataVersion;
}

void PlayFabManager::State::SetDataVersion(const std::uint32_t version) {
    // An unchanged version returns early, which spares a write and a save to the store.
    if (version == localDataVersion) return;
    localDataVersion = version;
    engine::PreferenceStore& store = GameHost::Store();
    // The store holds a signed int, and the casts keep all 32 bits: 3000000000 is stored as
    // -1294967296 and read back as 3000000000.
    store.SetInt(kDataVersionKey, static_cast<int>(version));
    store.Save();
}

std::uint32_t PlayFabManager::DataVerion() { return state->DataVersion(); }

void PlayFabManager::SetDataVerion(const std::uint32_t version) { state->SetDataVersion(version); }

void PlayFabManager::Error(const clients::BackendStatus& error) { DropLoginOn(WeakState(state), error); }

void PlayFabManager::DropLoginOn(const WeakState& weak, const clients::BackendStatus& error) {
    const auto alive = weak.lock();
    if (!alive) return;
    // Other errors say nothing against the login itself, so they leave it in place.
    if (error.code != errors::kNotAuthenticated && error.code != errors::kAccountBanned) return;
    alive->playFabId.clear();
    alive->sessionTicket.clear();
}

clients::BackendClient* PlayFabManager::BoundClient() {
    clients::BackendClient* client = GameHost::Backend();
    if (!client) engine::log::Warn("backend request asked for with no backend client bound");
    return client;
}

bool PlayFabManager::CheckLogin(const bool logMissing, const std::string* playfabId) const {
    // A null `playfabId` means the operation names no player and the login is enough; a pointer to
    // an empty id fails even when logged in.
    if (Authenticated() && !(playfabId && playfabId->empty())) return true;
    if (logMissing) engine::log::Error("Must login playfab first!");
    return false;
}

}  // namespace qv
