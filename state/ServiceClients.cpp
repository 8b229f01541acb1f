#include "state/ServiceClients.h"

#include "clients/ads/NoAds.h"
#include "clients/analytics/EmbeddedAnalytics.h"
#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/HttpBackend.h"

#include "engine/core/World.h"
#include "engine/device/Platform.h"
#include "engine/device/Settings.h"
#include "engine/web/WebService.h"

namespace qv {
namespace {

// The project's server when the settings name one; else the embedded backend in the data folder.
clients::BackendClient& MakeBackend(engine::World& world, const engine::Settings& settings) {
    if (const std::string address = settings.GetString(engine::settings::kBackendAddress); !address.empty()) {
        return world.AddService<clients::HttpBackend>(address, engine::Platform::WebOptionsOf(settings, ""));
    }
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
