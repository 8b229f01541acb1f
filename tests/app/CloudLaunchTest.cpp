// The executable and its backend: the embedded one in the data folder, the project's server when
// settings.json names it, and the cloud copy that brings a lost profile back on the next launch.
#include "clients/backend/BackendStore.h"
#include "state/SaveLoadData.h"
#include "tests/support/TempFolder.h"
#include "tests/app/GameProcessFixture.h"

#include "engine/device/DeviceId.h"
#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace qv;

namespace {

namespace fs = std::filesystem;

// The project's server as a child on 127.0.0.1 at a free port, stopped with SIGTERM.
class ServerChild final {
public:
    explicit ServerChild(const fs::path& database) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            execl(QV_SERVER_EXECUTABLE, QV_SERVER_EXECUTABLE, "--port", "0", "--db", database.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The first line is "listening on 127.0.0.1:<port>"; a child that dies first closes the pipe.
        FILE* lines = fdopen(out[0], "r");
        char line[256] = {};
        if (lines && std::fgets(line, sizeof line, lines)) {
            const std::string text(line);
            const auto colon = text.rfind(':');
            if (text.rfind("listening on 127.0.0.1:", 0) == 0 && colon != std::string::npos) {
                port = std::atoi(text.c_str() + colon + 1);
            }
        }
        if (lines) std::fclose(lines);
    }
    ~ServerChild() {
        if (pid > 0 && !stopped) Stop();
    }
    // SIGTERM, then the exit status (-1 when it did not exit by itself).
    int Stop() {
        stopped = true;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid = -1;
    int port = 0;
    bool stopped = false;
};

class CloudLaunchTest : public test::GameProcessFixture {
protected:
    void DeleteProfileStore() {
        sandbox.CloseStore();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(DataDir() / (std::string(engine::Platform::kPreferencesFile) + suffix));
        }
        sandbox.ReopenStore();
    }
};

TEST_F(CloudLaunchTest, WithoutAServerTheBackendIsAFileInTheDataFolder) {
    ASSERT_TRUE(RunGame(30));
    EXPECT_TRUE(fs::exists(DataDir() / "backend.sqlite"));
}

// The first launch uploads the marked groups when its run ends; with the profile lost and the
// backend file kept, the next launch (its tutorial not passed) brings them back.
TEST_F(CloudLaunchTest, ALostProfileComesBackFromTheBackendOnTheNextLaunch) {
    WriteDeviceId();
    SaveLoadData::SaveData("SaveCoin", "777", true);
    SaveLoadData::SaveData("SaveKey", "9", true);
    SaveLoadData::SaveData("listHeroClothUnlock", "30001;30004", true);
    SaveLoadData::SaveData("SaveSkisUnlock", "001;003", true);
    SaveLoadData::SaveData("RegisterKey", R"({"keys":["Coins","Keys","Heros","Skiss"]})", true);
    ASSERT_TRUE(RunGame(30));
    EXPECT_EQ(SaveLoadData::LoadData("RegisterKey", true), "");  // all went up

    DeleteProfileStore();
    ASSERT_TRUE(RunGame(30));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "777");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "9");
    EXPECT_EQ(SaveLoadData::LoadData("listHeroClothUnlock", true), "30001;30004");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;003");
}

// With settings.json naming the server, the device's account and its name land there.
TEST_F(CloudLaunchTest, ANamedServerGetsTheAccountAndTheName) {
    WriteDeviceId();
    const fs::path database = DataDir() / "server.sqlite";
    ServerChild server(database);
    ASSERT_GT(server.port, 0);
    test::WriteFile(DataDir() / "settings.json",
                    R"({"backend.address": "http://127.0.0.1:)" + std::to_string(server.port) + R"("})");
    ASSERT_TRUE(RunGame(600));
    const std::string name = SaveLoadData::LoadData("myName", true);
    ASSERT_EQ(name.rfind("R.", 0), 0u);
    EXPECT_EQ(server.Stop(), 0);  // SIGTERM stops it cleanly
    EXPECT_FALSE(fs::exists(DataDir() / "backend.sqlite"));

    std::string why;
    clients::BackendStore::Options options;
    options.file = database;
    auto store = clients::BackendStore::Open(options, clients::BackendStore::OnDamage::Refuse, why);
    ASSERT_TRUE(store) << why;
    const clients::LoginResult account = store->Login(test::GameSandbox::kDeviceId, false);
    ASSERT_TRUE(account.success) << account.error;
    EXPECT_EQ(store->GetProfile(account.playFabId).value.displayName, name);
}

}  // namespace
