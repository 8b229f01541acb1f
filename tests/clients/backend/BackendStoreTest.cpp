/*
 * Tests the SQLite store behind the embedded backend by calling it directly, with no client
 * requests or session tickets in between. The first tests look at the file itself: that it holds
 * no secrets in plain form, and what opening does with a damaged file or a newer schema. Another
 * runs the backend as a service of a world, and the last checks two ways of reading a leaderboard
 * against each other.
 */
#include "clients/backend/BackendStore.h"
#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/SqlStatement.h"

#include "tests/clients/backend/BackendHarness.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // The inner scope closes the store before its file is read, so the search sees what stays
        // on disk.
        auto store = BackendStore::Open(BackendHarness::OptionsFor(folder / "b.sqlite", now), BackendStore::OnDamage::Refuse, why);
        ASSERT_TRUE(store) << why;
        ticket = store->Login("my-secret-device-id", true).sessionTicket;
        ASSERT_FALSE(ticket.empty());
    }
    std::string bytes = ReadFile(folder / "b.sqlite");
    // SQLite in write-ahead mode can hold committed pages in the -wal file, so the main file alone
    // could miss a plain copy.
    if (std::filesystem::exists(folder / "b.sqlite-wal")) bytes += ReadFile(folder / "b.sqlite-wal");
    EXPECT_EQ(bytes.find("my-secret-device-id"), std::string::npos);
    EXPECT_EQ(bytes.find(ticket), std::string::npos);
}

TEST(BackendStore, ADamagedFileIsRefusedOrMovedAside) {
    TempFolder folder;
    const auto file = folder / "backend.sqlite";
    // An SQLite file begins with a fixed header that these bytes lack, so they cannot pass for a
    // database.
    const std::string garbage(8192, '\x5A');
    WriteFile(file, garbage);
    const std::int64_t now = 1'800'000'000'000;
    std::string why;
    EXPECT_FALSE(BackendStore::Open(BackendHarness::OptionsFor(file, now), BackendStore::OnDamage::Refuse, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(ReadFile(file), garbage);  // refused, never moved

    // EmbeddedBackend takes the other way with the same file: the damaged bytes survive under a
    // new name and a fresh database takes their place, so a login works at once.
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
        // user_version is an integer SQLite keeps in the database header for the application. The
        // scope then closes the store, so the next Open has to read the 99 from the file.
        store->InTransaction([](sqlite3* db) { clients::SqlStatement(db, "PRAGMA user_version=99").Run(); });
    }
    EXPECT_FALSE(BackendStore::Open(BackendHarness::OptionsFor(file, now), BackendStore::OnDamage::Refuse, why));
    // The reason has to name the cause, which tells this refusal from the one for a damaged file.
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
    // Both folders are set before the service is added, because its store is used right after.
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

namespace qv::test {
namespace {

// The window around a player is read by key from both sides of it; it must match the window cut
// out of the whole board, for every player and size, ties and a banned player included.
TEST(BackendStoreBoards, TheWindowAroundEachPlayerMatchesTheWholeBoard) {
    const std::int64_t now = 1'800'000'000'000;
    std::string why;
    auto store = BackendStore::Open(BackendHarness::OptionsFor({}, now), BackendStore::OnDamage::Refuse, why);
    ASSERT_TRUE(store) << why;
    // In board order these become 90, 70, 70, 70, 60, 50, 30, 30, 10, with equal values in the
    // order they were posted.
    const std::vector<int> values = {50, 70, 70, 10, 70, 30, 90, 30, 60};
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < values.size(); ++i) {
        ids.push_back(store->SeedAccount("device-" + std::to_string(i)));
        ASSERT_TRUE(store->UpdateStatistics(ids.back(), {{"QuilRunner", values[i]}}).Ok());
    }
    const std::string cheat = store->SeedAccount("cheat");
    store->UpdateStatistics(cheat, {{"QuilRunner", 80}});
    // Without a value on this board too, finding it empty later would prove nothing about the ban.
    store->UpdateStatistics(cheat, {{"QuilRunnerGlobal", 5}});
    store->SetBanned(cheat, true);
    const std::string valueless = store->SeedAccount("valueless");
    ids.push_back(valueless);

    const auto whole = store->GetLeaderboard("QuilRunner", 0, 100).value.entries;
    ASSERT_EQ(whole.size(), values.size());  // the banned player is not on it
    for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(whole[i].position, static_cast<int>(i));
    EXPECT_EQ(whole[0].value, 90);
    EXPECT_EQ(whole[1].playFabId, ids[1]);  // of the three 70s, the first to reach it
    EXPECT_EQ(whole[3].playFabId, ids[4]);

    for (const std::string& id : ids) {
        const bool ranked = id != valueless;
        // A player without a value stands just past the last ranked one: rank 9 of a size of 10,
        // counted only for its own window.
        const int rank = ranked ? static_cast<int>(std::find_if(whole.begin(), whole.end(),
                                                                [&](const auto& e) { return e.playFabId == id; }) -
                                                   whole.begin())
                                : static_cast<int>(whole.size());
        const int size = static_cast<int>(whole.size()) + (ranked ? 0 : 1);
        for (const int count : {1, 2, 3, 4, 5, 12}) {
            SCOPED_TRACE("player " + id + ", " + std::to_string(count) + " entries");
            const auto around = store->GetLeaderboardAround(id, "QuilRunner", count, std::nullopt);
            ASSERT_TRUE(around.status.Ok()) << around.status.message;
            // The player is centred, with the extra entry below when count is even, then the
            // window is pushed back inside the board. Rank 4 of 9 with count 4 gives positions 3
            // to 6; rank 8 with count 4 would start at 7 but is pulled up to 5. With count 12 the
            // start is 0 and the end is the board's size.
            const int start = std::max(0, std::min(rank - (count - 1) / 2, size - count));
            const int end = std::min(size, start + count);
            ASSERT_EQ(static_cast<int>(around.value.entries.size()), end - start);
            for (int p = start; p < end; ++p) {
                const auto& entry = around.value.entries[static_cast<std::size_t>(p - start)];
                EXPECT_EQ(entry.position, p);
                // Position 9 exists only in the valueless player's window and must be that player,
                // with value 0.
                if (p < static_cast<int>(whole.size())) {
                    EXPECT_EQ(entry.playFabId, whole[static_cast<std::size_t>(p)].playFabId);
                    EXPECT_EQ(entry.value, whole[static_cast<std::size_t>(p)].value);
                } else {
                    EXPECT_EQ(entry.playFabId, valueless);
                    EXPECT_EQ(entry.value, 0);
                }
            }
        }
    }
    // Nothing around a banned player: it is on no board.
    EXPECT_EQ(store->GetLeaderboardAround(cheat, "QuilRunner", 5, std::nullopt).status.code,
              clients::backend_errors::kAccountNotFound);
    EXPECT_TRUE(store->GetLeaderboard("QuilRunnerGlobal", 0, 100).value.entries.empty());
    // Lifting the ban puts it back where its value stands.
    store->SetBanned(cheat, false);
    // Its 80 falls between the 90 and the first 70, hence position 1.
    EXPECT_EQ(store->GetLeaderboard("QuilRunner", 0, 100).value.entries[1].playFabId, cheat);
}

}  // namespace
}  // namespace qv::test
