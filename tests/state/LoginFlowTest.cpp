// The login at start-up on the embedded backend: the season answer, the name that goes up or
// comes back, the cloud restore of a reinstalled device and the all-time statistic after the
// migration; and the own avatar string.
#include "state/Modules.h"

#include "clients/backend/EmbeddedBackend.h"
#include "online/PlayFabManager.h"
#include "online/ServerSaveData.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"
#include "tests/support/game/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// An embedded backend with the game's statistics (the sandbox's own has none), bound in place of
// the sandbox's; Settle answers its requests as the world's frames would.
std::unique_ptr<clients::EmbeddedBackend> BindBackendWithStatistics(test::GameSandbox& game) {
    game.World().paths().assetsDir = QV_SOURCE_DIR "/assets";
    auto backend = std::make_unique<clients::EmbeddedBackend>(game.World());
    game.UseClients({.backend = backend.get()});
    return backend;
}

void Settle(test::GameSandbox& game, clients::EmbeddedBackend& backend, int frames = 4) {
    for (int i = 0; i < frames; ++i) {
        game.Driver().StepFrame();
        backend.OnFrameBegin();
    }
}

class LoginFlowTest : public test::GameTest {
protected:
    void SetUp() override { backend = BindBackendWithStatistics(sandbox); }
    clients::EmbeddedBackend& Backend() { return *backend; }
    clients::BackendStore& Store() { return Backend().Store(); }
    ServerSaveData& MakeCloud() {
        return sandbox.World().CreateObject("ServerSaveData").AddComponent<ServerSaveData>();
    }
    // Logs in and lets the login, season and restore answers arrive.
    void LogInAndSettle() {
        Modules::PlayFabLogin();
        Settle(sandbox, *backend);
        ASSERT_TRUE(Modules::playFabManager->Authenticated());
    }
    std::string OwnId() const { return Modules::playFabManager->PlayfabId(); }

    std::unique_ptr<clients::EmbeddedBackend> backend;
};

// A first start: the name made before the login goes up as the display name, since the new
// account has none, and the season answer puts the player on the board as last with 0.
TEST_F(LoginFlowTest, AFirstStartUploadsTheLocalNameAndReadsTheSeason) {
    MakeCloud();
    LogInAndSettle();
    ASSERT_EQ(Modules::myName.substr(0, 2), "R.");
    const auto profile = Store().GetProfile(OwnId());
    EXPECT_EQ(profile.value.displayName, Modules::myName);
    EXPECT_EQ(SaveLoadData::LoadData("myName", true), Modules::myName);
    EXPECT_EQ(Modules::SeasonVersion, 0);
    EXPECT_EQ(Modules::CurrentSeasonTotalScore, 0);
    EXPECT_GE(Modules::Position, 1);
    EXPECT_TRUE(Modules::SeasonNextResetDateTime.has_value());  // the season statistic resets monthly
}

// The backend's name wins over the stored one: it brings the name back after a new install.
TEST_F(LoginFlowTest, TheBackendsDisplayNameReplacesTheStoredOne) {
    SaveLoadData::SaveData("myName", "R.000042", true);
    Store().SeedAccount(test::GameSandbox::kDeviceId, "Quil");
    LogInAndSettle();
    EXPECT_EQ(Modules::myName, "Quil");
    EXPECT_EQ(SaveLoadData::LoadData("myName", true), "Quil");
}

TEST_F(LoginFlowTest, TheSeasonAnswerTakesTheOwnEntryOfTheBoard) {
    const std::string id = Store().SeedAccount(test::GameSandbox::kDeviceId, "Quil");
    const std::string other = Store().SeedAccount("other-device", "Best");
    ASSERT_TRUE(Store().UpdateStatistics(other, {{"QuilRunner", 900}}).Ok());
    ASSERT_TRUE(Store().UpdateStatistics(id, {{"QuilRunner", 300}}).Ok());
    LogInAndSettle();
    EXPECT_EQ(Modules::Position, 2);
    EXPECT_EQ(Modules::CurrentSeasonTotalScore, 300);
}

// A reinstalled device: the tutorial is not passed, so the login brings the cloud copy back; a
// device that passed it keeps its own progress.
TEST(LoginRestoreTest, TheCloudCopyComesBackOnlyWhileTheTutorialIsNotPassed) {
    for (const char* guide : {"", "YES", "NO"}) {
        test::GameSandbox game;
        const auto bound = BindBackendWithStatistics(game);
        clients::EmbeddedBackend& backend = *bound;
        const std::string id = backend.Store().SeedAccount(test::GameSandbox::kDeviceId, "Quil");
        ASSERT_TRUE(backend.Store()
                        .UpdateUserData(id, clients::UserDataKind::Player, {{"Coins", "500"}, {"Keys", "12"}}, {},
                                        clients::DataPermission::Public)
                        .status.Ok());
        if (*guide) SaveLoadData::SaveData("SaveGameGuide", guide, true);
        // Marked as migrated, so that only the restore is under test.
        SaveLoadData::SaveData("hasUploadData", "YES", true);
        SaveLoadData::SaveData("DataMigration", "YES", true);
        Modules::totalCoin = 3;
        const int keysBefore = Modules::totalKey;
        game.World().CreateObject("ServerSaveData").AddComponent<ServerSaveData>();
        Modules::PlayFabLogin();
        Settle(game, backend);
        const bool restored = std::string(guide) != "NO";
        EXPECT_EQ(Modules::totalCoin, restored ? 500 : 3) << guide;
        EXPECT_EQ(Modules::totalKey, restored ? 12 : keysBefore) << guide;
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), restored ? "500" : "") << guide;
    }
}

// After the migration of a player from before the cloud save, each successful login writes the
// all-time best, its fraction dropped.
TEST_F(LoginFlowTest, TheMigrationHasTheLoginWriteTheAllTimeBest) {
    SaveLoadData::SaveData("SaveGameGuide", "NO", true);
    Modules::totalScore = 1234.9f;
    MakeCloud();
    LogInAndSettle();
    const auto values = Store().GetPlayerStatistics(OwnId(), {"QuilRunnerGlobal"});
    ASSERT_EQ(values.value.size(), 1u);
    EXPECT_EQ(values.value[0].value, 1234);
}

// A failed season read changes nothing; neither does a failed login, which the next call retries.
TEST_F(LoginFlowTest, FailuresLeaveTheSeasonAsItWas) {
    test::ScriptedBackend scripted;
    sandbox.UseClients({.backend = &scripted});
    Modules::SeasonVersion = 3;
    Modules::Position = 7;
    Modules::PlayFabLogin();
    scripted.AcceptLogin("PF-9");
    ASSERT_EQ(scripted.arounds.size(), 1u);
    EXPECT_EQ(scripted.arounds[0].statisticName, "QuilRunner");
    EXPECT_EQ(scripted.arounds[0].maxCount, 1);
    EXPECT_EQ(scripted.arounds[0].version, std::nullopt);
    scripted.arounds[0].done(clients::backend_errors::Make(clients::backend_errors::kServiceUnavailable, "down"), {});
    EXPECT_EQ(Modules::SeasonVersion, 3);
    EXPECT_EQ(Modules::Position, 7);
    EXPECT_TRUE(Modules::playFabManager->Authenticated());  // unreachable keeps the login

    // An answer with no entry takes the version and the season end only.
    Modules::GetUserSeasonInfo();
    scripted.arounds[1].done({}, clients::Leaderboard{{}, 5, 1'801'000'000'000});
    EXPECT_EQ(Modules::SeasonVersion, 5);
    EXPECT_EQ(Modules::Position, 7);
    EXPECT_TRUE(Modules::SeasonNextResetDateTime.has_value());
}

TEST_F(LoginFlowTest, TheOwnLookGoesUpAsTheAvatarString) {
    LogInAndSettle();
    Modules::currentUseHeadIconId = 50002;
    Modules::currentUseFrameIconId = 50009;
    Modules::currentUseCloth = 30003;
    Modules::codeSkisUse = "004";
    std::optional<bool> answer;
    Modules::EncodePlayData([&](bool ok) { answer = ok; });
    Settle(sandbox, *backend, 1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(Store().GetProfile(OwnId()).value.avatarUrl, "50002;50009;30003;004");
}

}  // namespace
}  // namespace qv
