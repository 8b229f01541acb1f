#include "online/PlayFabManager.h"

#include "state/GameHost.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {

void PlayFabManager::LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done) {
    clients::BackendClient* client = GameHost::Backend();
    if (!client) {
        engine::log::Warn("backend login asked for with no backend client bound");
        return;
    }
    client->LoginWithCustomId(customId, true, [weak = std::weak_ptr<Session>(session),
                                                done = std::move(done)](const clients::LoginResult& result) {
        if (const auto alive = weak.lock(); alive && result.success) {
            alive->playFabId = result.playFabId;
            alive->sessionTicket = result.sessionTicket;
        }
        if (done) done(result);
    });
}

}  // namespace qv
