#include "clients/backend/BackendStore.h"
#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/SqlStatement.h"

#include "tests/clients/backend/BackendHarness.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

using clients::BackendStore;

TEST(BackendStore, SecretsAreStoredOnlyAsHashes) {
    TempFolder folder;
    const std::int64_t now = 1'800'000'000'000;
    std::string why;
    std::string ticket;
    {
        auto store = BackendStore::Open(BackendHarness::OptionsFor(folder / "b.sqlite", now), BackendStore::OnDamage::Refuse, why);
        ASSERT_TRUE(store) << why;
        ticket = store->Login("my-secret-device-id", true).sessionTicket;
        ASSERT_FALSE(ticket.empty());
    }
    std::string bytes = ReadFile(folder / "b.sqlite");
    if (std::filesystem::exists(folder / "b.sqlite-wal")) bytes += ReadFile(folder / "b.sqlite-wal");
    EXPECT_EQ(bytes.find("my-secret-device-id"), std::string::npos);
    EXPECT_EQ(bytes.find(ticket), std::string::npos);
}

TEST(BackendStore, ADamagedFileIsRefusedOrMovedAside) {
    TempFolder folder;
    const auto file = folder / "backend.sqlite";
    const std::string garbage(8192, '\x5A');
    WriteFile(file, garbage);
    const std::int64_t now = 1'800'000'000'000;
    std::string why;
    EXPECT_FALSE(BackendStore::Open(BackendHarness::OptionsFor(file, now), BackendStore::OnDamage::Refuse, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ReadFile(file), garbage);  // refused, never moved

    clients::EmbeddedBackend backend(BackendHarness::OptionsFor(file, now));
    EXPECT_EQ(ReadFile(folder / "backend.sqlite.damaged-1"), garbage);
    EXPECT_TRUE(backend.Store().Login("device", true).success);
}

TEST(BackendStore, ANewerSchemaIsRefused) {
    TempFolder folder;
    const auto file = folder / "backend.sqlite";
    const std::int64_t now = 1'800'000'000'000;
    std::string why;
    {
        auto store = BackendStore::Open(BackendHarness::OptionsFor(file, now), BackendStore::OnDamage::Refuse, why);
        ASSERT_TRUE(store);
        store->InTransaction([](sqlite3* db) { clients::SqlStatement(db, "PRAGMA user_version=99").Run(); });
    }
    EXPECT_FALSE(BackendStore::Open(BackendHarness::OptionsFor(file, now), BackendStore::OnDamage::Refuse, why));
    EXPECT_NE(why.find("newer"), std::string::npos);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// In a world, the backend keeps its file in the data folder and reads the shipped statistics.
TEST(EmbeddedBackendInAWorld, KeepsItsFileInTheDataFolderWithTheShippedStatistics) {
    TempFolder folder;
    FrameDriver driver;
    driver.world().paths().dataDir = folder.Path();
    driver.world().paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    auto& backend = driver.world().AddService<clients::EmbeddedBackend>();
    const std::string id = backend.Store().SeedAccount("device");
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(std::filesystem::exists(folder / clients::EmbeddedBackend::kFileName));
    const auto season = backend.Store().GetLeaderboardAround(id, "QuilRunner", 1, std::nullopt);
    ASSERT_TRUE(season.status.Ok()) << season.status.message;
    EXPECT_TRUE(season.value.nextResetMs.has_value());
    EXPECT_FALSE(backend.Store().GetLeaderboard("QuilRunnerGlobal", 0, 10).value.nextResetMs.has_value());
}

}  // namespace
}  // namespace qv::test
