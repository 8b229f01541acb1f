#include "state/ServiceClients.h"

#include "clients/ads/NoAds.h"
#include "clients/analytics/EmbeddedAnalytics.h"
#include "clients/backend/EmbeddedBackend.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/web/WebService.h"

namespace qv {
namespace {

clients::BackendClient& MakeBackend(engine::World& world, const engine::Settings& settings) {
    auto& backend = world.AddService<clients::EmbeddedBackend>();
    backend.SetReachable(settings.GetBool(engine::settings::kNetworkReachable));
    return backend;
}

clients::AnalyticsClient& MakeAnalytics(engine::World& world) {
    return world.AddService<clients::EmbeddedAnalytics>();
}

}  // namespace

ServiceClients ServiceClients::MakeFor(engine::World& world, const engine::Settings& settings, engine::WebClient& web) {
    return ServiceClients{
        .backend = &MakeBackend(world, settings),
        .analytics = &MakeAnalytics(world),
        .ads = &world.AddService<clients::NoAds>(),
        .web = &world.AddService<engine::WebService>(web).Client(),
    };
}

}  // namespace qv
