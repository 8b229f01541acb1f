#pragma once
// The backend wrapper: created once at start-up and kept in Modules::playFabManager; its
// operations answer through callbacks on the main thread. Constructing it does no network work.
// The backend client is the one given, or else the embedded backend of the bound world.

#include "clients/backend/BackendClient.h"

#include <memory>
#include <string>

namespace qv {

class PlayFabManager final {
public:
    PlayFabManager() = default;
    explicit PlayFabManager(clients::BackendClient& client) : backend(&client) {}

    // What the player-profile view asks for with every profile request.
    bool showAvatarUrl = true;
    bool showDisplayName = true;
    bool showLocations = true;

    void UseClient(clients::BackendClient& client) { backend = &client; }
    // Logs in with `customId`, creating the account when it is new. Without a client and
    // without a bound world the answer is a failure, given on the next frame as ever.
    void LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done);

    // The backend's id of the logged-in player; "" until a login succeeded.
    const std::string& PlayFabId() const { return session->playFabId; }

private:
    clients::BackendClient* Client();

    struct Session {
        std::string playFabId;
    };

    clients::BackendClient* backend = nullptr;
    // Shared with pending answers, which find it gone when the wrapper was replaced meanwhile.
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

}  // namespace qv
