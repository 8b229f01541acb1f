#include "clients/backend/EmbeddedBackend.h"

#include <cstdio>
#include <utility>

namespace qv::clients {

void EmbeddedBackend::LoginWithCustomId(std::string customId, bool createAccount, LoginCallback done) {
    loginRequests.push_back({customId, createAccount});
    LoginResult result;
    if (!online) {
        result.error = "the backend is unreachable";
    } else if (customId.empty()) {
        result.error = "a custom id is required";
    } else if (const auto it = accounts.find(customId); it != accounts.end()) {
        result.success = true;
        result.playFabId = it->second;
    } else if (createAccount) {
        char id[17];
        std::snprintf(id, sizeof id, "%016zX", accounts.size() + 1);
        accounts.emplace(customId, id);
        result.success = true;
        result.playFabId = id;
        result.newlyCreated = true;
    } else {
        result.error = "no account for this custom id";
    }
    answers.push_back([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void EmbeddedBackend::OnFrameBegin() {
    // Taken out first: an answer that makes a new request queues it for the next frame.
    auto due = std::exchange(answers, {});
    for (auto& answer : due) answer();
}

}  // namespace qv::clients
