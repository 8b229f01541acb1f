/*
 * Binds a temporary world, store, settings and clients to GameHost, then puts the game's statics
 * back to their defaults. GameHost gets pointers to members, so a store is unbound before it is
 * destroyed, and the destructor unbinds the rest while the members still live.
 */
#include "tests/support/game/GameSandbox.h"

#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/SingleInstances.h"

namespace qv::test {
namespace {

void ResetGameStatics() {
    SingleInstances::ResetAll();
    Modules::ResetToStaticDefaults();  // the save store's key included
}

}  // namespace

GameSandbox::GameSandbox()
    : storeFile(folder / "preferences.sqlite"), store(std::make_unique<engine::PreferenceStore>(storeFile)) {
    GameHost::BindWorld(&driver.world());
    GameHost::BindStore(store.get());
    GameHost::BindSettings(&settings);
    GameHost::BindDeviceId(std::string(kDeviceId));
    GameHost::BindApplication(&application);
    // No stand-in ad freezes a test's world unless the test binds one: videos answer at once.
    settings.SetString(engine::settings::kAdsNetwork, "none");
    // Made after the ads setting above, since the clients are chosen from these settings.
    GameHost::BindClients(ServiceClients::MakeFor(driver.world(), settings, web));
    ResetGameStatics();
}

GameSandbox::~GameSandbox() {
    ResetGameStatics();
    GameHost::Unbind();
}

void GameSandbox::CloseStore() {
    GameHost::BindStore(nullptr);
    store.reset();
}

void GameSandbox::ReopenStore() {
    // The old store must let go of the file before a new one opens it; Modules keeps its values.
    CloseStore();
    store = std::make_unique<engine::PreferenceStore>(storeFile);
    GameHost::BindStore(store.get());
}

void GameSandbox::UseDeviceId(std::string deviceId) {
    GameHost::BindDeviceId(std::move(deviceId));
    SaveLoadData::UseDeviceKey();
}

void GameSandbox::UseClients(const ServiceClients& clients) { GameHost::BindClients(clients); }

ChildEnd GameSandbox::RunKilledAfterCommit(int commit, const std::function<void()>& body) {
    CloseStore();
    // The `test::` prefix picks the free function over this member of the same name. The child is
    // forked, so what `body` changes in memory is lost here and the file alone carries over.
    const ChildEnd end = test::RunKilledAfterCommit(storeFile, commit, [&body](engine::PreferenceStore& childStore) {
        GameHost::BindStore(&childStore);
        body();
    });
    ReopenStore();
    return end;
}

}  // namespace qv::test
