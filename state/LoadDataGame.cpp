/*
 * Prepares the state the rest of the game reads, in a fixed order within Awake. The tables come
 * first, then the hook that needs them, the texts, the saved profile and finally the login. A
 * missing platform service or table object is logged and the start-up goes on.
 */
#include "state/LoadDataGame.h"

#include "online/PlayFabManager.h"
#include "state/AllLanguages.h"
#include "state/GameHost.h"
#include "state/GamePlatform.h"
#include "state/Modules.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <memory>

namespace qv {

void LoadDataGame::GetAndroidVersion() {
    GamePlatform* platform = world().GetService<GamePlatform>();
    if (!platform) {
        engine::log::WarnOnce("no platform service: the platform version reads 0");
        Modules::androidVersion = 0;
        return;
    }
    Modules::androidVersion =
        platform->Get().Phone().CallStaticInt("com.drovenik.core.DeviceInfoRetriever", "getAndroidVersion");
}

void LoadDataGame::CountLaunch() {
    engine::PreferenceStore& store = GameHost::Store();
    Modules::totalUseGame = store.GetInt(kLaunchCountKey, 0);
    // Zero means nothing was stored yet, so both stamps are written before the count is raised.
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    // A damaged (negative) count is taken as a later launch, not a first one: no new stamps.
    Modules::totalUseGame = std::clamp(Modules::totalUseGame + 1, 1, kMaxLaunchCount);
    store.SetInt(kLaunchCountKey, Modules::totalUseGame);
    store.Save();
}

void LoadDataGame::Awake() {
    GetAndroidVersion();
    world().settings().sleepTimeout = engine::ApplicationSettings::kSystemSleepSetting;
    world().SetTimeScale(1.0f);
    CountLaunch();

    if (gameDatabase) {
        // The instance is registered before Init, so it can already be reached while the tables
        // are being filled.
        GameDatabase::SetInstance(gameDatabase.Get());
        gameDatabase->Init();
    } else {
        engine::log::Error("loading scene has no GameDatabase: the tables stay empty");
    }
    if (afterTables) afterTables(world());
    AllLanguages::Load(world().paths().assetsDir, Modules::coinBonusInvite);
    Modules::LoadDataSave();
    Modules::listResources = listResources;
    // An existing manager is kept, so running this again does not replace it; it must exist before
    // the login call below.
    if (!Modules::playFabManager) Modules::playFabManager = std::make_unique<PlayFabManager>();
    Modules::PlayFabLogin();
}

}  // namespace qv
