#pragma once
// What the game asks of the backend service. Every operation answers through its callback on
// the main thread, never inside the call itself (at the earliest at the start of the next frame).

#include <functional>
#include <string>

namespace qv::clients {

struct LoginResult final {
    bool success = false;
    std::string error;        // "" on success
    std::string playFabId;    // the backend's id of the player
    bool newlyCreated = false;
};

class BackendClient {
public:
    using LoginCallback = std::function<void(const LoginResult&)>;

    virtual ~BackendClient() = default;
    // Logs in with a custom id (the device id), creating the account when asked and missing.
    virtual void LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) = 0;

protected:
    BackendClient() = default;
};

}  // namespace qv::clients
