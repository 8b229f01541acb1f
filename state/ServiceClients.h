#pragma once
// The online-service clients the game calls, one per service, as GameHost hands them out. None
// is owned here: start-up makes them as services of its world, and a test binds its own.
//
// A new service is a new field here, its pick in MakeFor and its getter in GameHost.

namespace engine {
class Settings;
class WebClient;
class World;
}  // namespace engine

namespace qv {

namespace clients {
class AdsClient;
class AnalyticsClient;
class BackendClient;
class NotificationClient;
}  // namespace clients

struct ServiceClients final {
    // Null where no client is bound: the caller logs and takes its failure path.
    clients::BackendClient* backend = nullptr;
    clients::AnalyticsClient* analytics = nullptr;
    clients::AdsClient* ads = nullptr;
    clients::NotificationClient* notifications = nullptr;
    // The HTTP client the game's own requests (form posts, pictures) and the HTTP services go
    // through; the world advances its transfers every frame, frozen ones too.
    engine::WebClient* web = nullptr;

    // The set that `settings` choose, made as services of `world`, which owns them, speaking
    // HTTP through `web` (the caller's; a WebService of the world advances it). Every service has
    // its embedded client on one machine (ads: the test mode, or none by "ads.network"; analytics:
    // JSON lines in the world's data folder, in memory without one); the backend is quil-vantor-server over HTTP when the
    // settings name "backend.address", else the embedded one, which is unreachable while the
    // settings say the machine has no network.
    static ServiceClients MakeFor(engine::World& world, const engine::Settings& settings, engine::WebClient& web);
};

}  // namespace qv
