/*
 * Fills GameHost from one platform object and empties it again on destruction.
 */
#include "state/GamePlatform.h"

#include "state/GameHost.h"

#include "engine/device/ApplicationService.h"

namespace qv {

GamePlatform::GamePlatform(engine::World& world, engine::Platform::Options options)
    : platform(std::make_unique<engine::Platform>(std::move(options))) {
    GameHost::BindWorld(&world);
    GameHost::BindStore(&platform->Store());
    GameHost::BindSettings(&platform->GetSettings());
    GameHost::BindDeviceId(platform->App().DeviceUniqueIdentifier());
    GameHost::BindSystemLanguage(platform->App().GetSystemLanguage());
    GameHost::BindApplication(&platform->App());
    world.AddService<engine::ApplicationService>(platform->App());
    // Comes last, after the world, settings and application are bound and the ApplicationService
    // is added.
    GameHost::BindClients(ServiceClients::MakeFor(world, platform->GetSettings(), platform->Web()));
}

// The body runs before the platform member is destroyed, so GameHost lets go of the pointers while
// they are still valid.
GamePlatform::~GamePlatform() { GameHost::Unbind(); }

}  // namespace qv
