#pragma once
// A fresh game for one test (or benchmark): a world driven by a FrameDriver, a preference store
// on a file in a temporary folder, the built-in settings, a fixed device id, an application that
// records its links and quit requests, a web client the world advances, and the service clients
// start-up would make from those settings (services of the world), all bound to GameHost; Modules, the save store's key and every single instance set back to their static
// defaults. Going away undoes all of it, so the next test starts as the process did.
//
// A test injects clients of its own with UseClients.
//
//     class SaversTest : public qv::test::GameTest {};
//     TEST_F(SaversTest, ...) { Modules::totalCoin = 5; Modules::SaveCoin(); ... sandbox.Store() ... }

#include "state/ServiceClients.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/RunKilledAfterCommit.h"
#include "tests/support/TempFolder.h"

#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/web/WebClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv::test {

class GameSandbox final {
public:
    // 64 hexadecimal characters, as DeviceId derives them; the save key is its first 8.
    static constexpr std::string_view kDeviceId = "3fa91c07d2e84b65a0c9e1f7b3d25a84c6e0f19b2d7a5c38e4f61b09a7d3c2e5";

    GameSandbox();
    ~GameSandbox();
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    FrameDriver& Driver() { return driver; }
    engine::World& World() { return driver.world(); }
    engine::PreferenceStore& Store() { return *store; }
    engine::Settings& Settings() { return settings; }
    const std::filesystem::path& StoreFile() const { return storeFile; }
    engine::Application& App() { return application; }
    engine::WebClient& Web() { return web; }

    // Closes the store file and opens it again, as a new process would.
    void ReopenStore();
    // Closes the store (for a child process to write the file alone); ReopenStore opens it.
    void CloseStore();
    // Binds another device id (the key of later copies comes from it, as after a new profile load).
    void UseDeviceId(std::string deviceId);
    // Binds `clients` in place of the sandbox's own; they must outlive the sandbox or be replaced.
    void UseClients(const ServiceClients& clients);

    // Runs `body` in a forked child with the store file bound to GameHost as the game's store,
    // killed right after the store's `commit`th commit (see RunKilledAfterCommit), then opens
    // the file again here, as the next launch would.
    ChildEnd RunKilledAfterCommit(int commit, const std::function<void()>& body);

private:
    TempFolder folder;
    std::filesystem::path storeFile;
    std::unique_ptr<engine::PreferenceStore> store;
    engine::Settings settings;
    engine::Application application{engine::Application::Facts{}};
    engine::WebClient web;  // before the driver: the world's WebService refers to it
    FrameDriver driver;
};

// The gtest form: a sandbox per test.
class GameTest : public ::testing::Test {
protected:
    GameSandbox sandbox;
};

}  // namespace qv::test
