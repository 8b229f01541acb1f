/*
 * Keeps all bindings in one static object and answers each accessor from it at the time of the
 * call. The clock, random source, store, settings and application come back as references, so an
 * unset pointer is replaced by a local static built on first use. The world, the web client and
 * the service clients come back as pointers and are null while unbound.
 */
#include "state/GameHost.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/storage/PreferenceStore.h"

#include <utility>

namespace qv {
namespace {

// The initial values are the unbound state, which Unbind assigns back. The device id and the
// language are held by value, the rest as borrowed pointers.
struct Bindings {
    engine::World* world = nullptr;
    engine::PreferenceStore* store = nullptr;
    const engine::Settings* settings = nullptr;
    std::string deviceId;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::Application* application = nullptr;
    ServiceClients clients;
};

// A static inside the function is built on the first call, so code that runs during static
// initialisation can already bind or read.
Bindings& Bound() {
    static Bindings bindings;
    return bindings;
}

engine::WallClock& FallbackClock() {
    static engine::WallClock clock;
    return clock;
}

// Seeded once, on first use. Later calls continue the same sequence, also after a world was bound
// and unbound in between.
engine::Random& FallbackRandom() {
    static engine::Random random(static_cast<std::uint64_t>(engine::WallClock().UtcNowMs()));
    return random;
}

engine::PreferenceStore& FallbackStore() {
    static engine::PreferenceStore store;
    return store;
}

engine::Application& FallbackApplication() {
    static engine::Application application(engine::Application::Facts{});
    return application;
}

const engine::Settings& FallbackSettings() {
    static const engine::Settings settings;
    return settings;
}

}  // namespace

void GameHost::BindWorld(engine::World* world) { Bound().world = world; }
void GameHost::BindStore(engine::PreferenceStore* store) { Bound().store = store; }
void GameHost::BindSettings(const engine::Settings* settings) { Bound().settings = settings; }
void GameHost::BindDeviceId(std::string deviceId) { Bound().deviceId = std::move(deviceId); }
void GameHost::BindSystemLanguage(engine::SystemLanguage language) { Bound().language = language; }
void GameHost::BindApplication(engine::Application* application) { Bound().application = application; }
void GameHost::BindClients(const ServiceClients& clients) { Bound().clients = clients; }
// Leaves the fallback objects alone, so what was written to the fallback store is still there
// afterwards.
void GameHost::Unbind() { Bound() = Bindings{}; }

engine::World* GameHost::World() { return Bound().world; }

engine::WallClock& GameHost::Clock() {
    // The world is looked up on each call; a reference kept by a caller does not follow a later
    // BindWorld.
    return Bound().world ? Bound().world->wallClock() : FallbackClock();
}

engine::Random& GameHost::Random() {
    return Bound().world ? Bound().world->random() : FallbackRandom();
}

engine::PreferenceStore& GameHost::Store() {
    if (Bound().store) return *Bound().store;
    engine::log::WarnOnce("no preference store bound: the profile is kept in memory for this session");
    return FallbackStore();
}

const engine::Settings& GameHost::Settings() {
    return Bound().settings ? *Bound().settings : FallbackSettings();
}

// Refers to the bound string itself, so a later BindDeviceId or Unbind changes what a kept
// reference reads.
const std::string& GameHost::DeviceId() { return Bound().deviceId; }
engine::SystemLanguage GameHost::SystemLanguage() { return Bound().language; }
engine::Application& GameHost::App() {
    if (Bound().application) return *Bound().application;
    engine::log::WarnOnce("no application bound: links and quit requests are recorded and not acted on");
    return FallbackApplication();
}

engine::WebClient* GameHost::Web() { return Bound().clients.web; }
clients::BackendClient* GameHost::Backend() { return Bound().clients.backend; }
clients::AnalyticsClient* GameHost::Analytics() { return Bound().clients.analytics; }
clients::AdsClient* GameHost::Ads() { return Bound().clients.ads; }

clients::NotificationClient* GameHost::Notifications() { return Bound().clients.notifications; }

}  // namespace qv
