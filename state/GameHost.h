#pragma once
// How the game's static code (Modules, SaveLoadData, Util and the single instances, which the
// game's design keeps as process-wide statics) reaches the running world and the platform: the
// world's wall clock and random source, the preference store, the settings, the device id, the
// application (its links and quit requests), the web client and the online-service clients.
//
// Start-up binds them once (GamePlatform, when the executable sets up its world); tests bind
// their own through the fixture in tests/support/game/. Until something is bound, the game works
// on stand-ins so that nothing crashes: the system clock, a random source seeded from it, an
// in-memory store (logged once, since nothing saved there survives the process) and the built-in
// settings and an application that only records its requests; neither the web nor a service
// client has a stand-in, and a call to an unbound service is logged.
//
// This is the one place besides Modules that holds mutable statics; it holds references only,
// and owns none of what it is bound to.

#include "state/ServiceClients.h"

#include "engine/device/SystemLanguage.h"

#include <string>

namespace engine {
class Application;
class PreferenceStore;
class Random;
class Settings;
class WallClock;
class WebClient;
class World;
}  // namespace engine

namespace qv {

class GameHost final {
public:
    GameHost() = delete;

    // Binds the world whose clock and random source the game reads. Null unbinds.
    static void BindWorld(engine::World* world);
    static void BindStore(engine::PreferenceStore* store);
    static void BindSettings(const engine::Settings* settings);
    // The device's unique identifier (Application::DeviceUniqueIdentifier). Never logged.
    static void BindDeviceId(std::string deviceId);
    // The phone's system language (Application::GetSystemLanguage); English until bound.
    static void BindSystemLanguage(engine::SystemLanguage language);
    // The running application, whose OpenURL and Quit the window acts on.
    static void BindApplication(engine::Application* application);
    // The whole set of service clients (and the web client) at once; fields left null unbind
    // that service.
    static void BindClients(const ServiceClients& clients);
    // Drops every binding (the test fixture's reset).
    static void Unbind();

    static engine::World* World();
    static engine::WallClock& Clock();
    static engine::Random& Random();
    static engine::PreferenceStore& Store();
    static const engine::Settings& Settings();
    static const std::string& DeviceId();
    static engine::SystemLanguage SystemLanguage();
    // The bound application; until one is bound, a stand-in that records links and quits (logged
    // once, since nothing acts on them).
    static engine::Application& App();
    // The web client for the game's own requests; null when none is bound (the caller logs and
    // takes its failure path).
    static engine::WebClient* Web();
    // The bound clients; null (logged once by the caller's failure path) when none is bound.
    static clients::BackendClient* Backend();
    static clients::AnalyticsClient* Analytics();
    static clients::AdsClient* Ads();
    static clients::NotificationClient* Notifications();
};

}  // namespace qv
