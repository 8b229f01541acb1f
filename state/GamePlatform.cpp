#include "state/GamePlatform.h"

#include "state/GameHost.h"

namespace qv {

GamePlatform::GamePlatform(engine::World& world, engine::Platform::Options options)
    : platform(std::make_unique<engine::Platform>(std::move(options))) {
    GameHost::BindWorld(&world);
    GameHost::BindStore(&platform->Store());
    GameHost::BindSettings(&platform->GetSettings());
    GameHost::BindDeviceId(platform->App().DeviceUniqueIdentifier());
    GameHost::BindSystemLanguage(platform->App().GetSystemLanguage());
    GameHost::BindClients(ServiceClients::MakeFor(world, platform->GetSettings()));
}

GamePlatform::~GamePlatform() { GameHost::Unbind(); }

}  // namespace qv
