#include "online/PlayFabManager.h"

#include "clients/backend/EmbeddedBackend.h"
#include "state/GameHost.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace qv {

clients::BackendClient* PlayFabManager::Client() {
    if (!backend) {
        if (engine::World* world = GameHost::World()) backend = &world->AddService<clients::EmbeddedBackend>();
    }
    return backend;
}

void PlayFabManager::LoginWithCustomID(const std::string& customId, clients::BackendClient::LoginCallback done) {
    clients::BackendClient* client = Client();
    if (!client) {
        engine::log::Warn("backend login asked for with no backend client and no world");
        return;
    }
    client->LoginWithCustomId(customId, true, [weak = std::weak_ptr<Session>(session),
                                                done = std::move(done)](const clients::LoginResult& result) {
        if (const auto alive = weak.lock(); alive && result.success) alive->playFabId = result.playFabId;
        if (done) done(result);
    });
}

}  // namespace qv
