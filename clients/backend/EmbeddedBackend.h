#pragma once
// The backend of a machine without the service: a world service that keeps accounts in memory,
// records every request, and answers each at the start of the frame after the one it was made
// in (answers queued while answering wait for the frame after).
//
//     auto& backend = world.AddService<qv::clients::EmbeddedBackend>();

#include "clients/backend/BackendClient.h"

#include "engine/core/WorldService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::clients {

class EmbeddedBackend final : public BackendClient, public engine::WorldService {
public:
    struct LoginRequest {
        std::string customId;
        bool createAccount = false;
    };

    void LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) override;

    const std::vector<LoginRequest>& LoginRequests() const { return loginRequests; }
    // While false every request fails with "the backend is unreachable".
    void SetReachable(bool reachable) { online = reachable; }

    void OnFrameBegin() override;

private:
    std::vector<LoginRequest> loginRequests;
    std::map<std::string, std::string, std::less<>> accounts;  // custom id -> player id
    std::vector<std::function<void()>> answers;
    bool online = true;
};

}  // namespace qv::clients
