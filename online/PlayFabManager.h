#pragma once
// The backend wrapper: created once at start-up and kept in Modules::playFabManager; its
// operations answer through callbacks on the main thread. Constructing it does no network work.
// Each operation goes to the backend client bound to GameHost at the time of the call.

#include "clients/backend/BackendClient.h"

#include <memory>
#include <string>

namespace qv {

class PlayFabManager final {
public:
    // What the player-profile view asks for with every profile request.
    bool showAvatarUrl = true;
    bool showDisplayName = true;
    bool showLocations = true;

    // Logs in with `customId`, creating the account when it is new. With no backend client bound
    // the login is logged and never answered, as a request to an unreachable host that is never
    // retried.
    void LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done);

    // The backend's id of the logged-in player; "" until a login succeeded.
    const std::string& PlayFabId() const { return session->playFabId; }

private:
    struct Session {
        std::string playFabId;
        std::string sessionTicket;  // proves the login to the backend; never logged
    };

    // Shared with pending answers, which find it gone when the wrapper was replaced meanwhile.
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

}  // namespace qv
