#include "state/ServiceClients.h"

#include "clients/ads/NoAds.h"
#include "clients/ads/StandInAds.h"
#include "clients/analytics/EmbeddedAnalytics.h"
#include "clients/analytics/JsonLinesAnalytics.h"
#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/HttpBackend.h"
#include "clients/notifications/DesktopNotifications.h"
#include "clients/notifications/LibnotifySink.h"

#include "engine/core/Log.h"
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

// JSON lines in the data folder; in memory for a world without one (a test's).
clients::AnalyticsClient& MakeAnalytics(engine::World& world) {
    const std::filesystem::path& dataDir = world.paths().dataDir;
    if (dataDir.empty()) return world.AddService<clients::EmbeddedAnalytics>();
    return world.AddService<clients::JsonLinesAnalytics>(dataDir / clients::JsonLinesAnalytics::kFileName);
}

// The network's test mode drawn by the game, unless the settings turn ads off.
clients::AdsClient& MakeAds(engine::World& world, const engine::Settings& settings) {
    const std::string network = settings.GetString(engine::settings::kAdsNetwork);
    if (network == "none") return world.AddService<clients::NoAds>();
    if (network != "embedded") {
        engine::log::Warn("ads: unknown \"ads.network\" value; the embedded test mode is used");
    }
    return world.AddService<clients::StandInAds>(settings.GetDouble(engine::settings::kAdsVideoSeconds));
}

// The schedule in the data folder, shown through the desktop's service; a world without a data
// folder (a test's) keeps it in memory and shows nothing.
clients::NotificationClient& MakeNotifications(engine::World& world) {
    const std::filesystem::path& dataDir = world.paths().dataDir;
    if (dataDir.empty()) return world.AddService<clients::DesktopNotifications>(std::filesystem::path(), nullptr);
    return world.AddService<clients::DesktopNotifications>(dataDir / clients::DesktopNotifications::kFileName,
                                                           std::make_unique<clients::LibnotifySink>("Quil Vantor"));
}

}  // namespace

ServiceClients ServiceClients::MakeFor(engine::World& world, const engine::Settings& settings, engine::WebClient& web) {
    return ServiceClients{
        .backend = &MakeBackend(world, settings),
        .analytics = &MakeAnalytics(world),
        .ads = &MakeAds(world, settings),
        .notifications = &MakeNotifications(world),
        .web = &world.AddService<engine::WebService>(web).Client(),
    };
}

}  // namespace qv
