// Requests that share one commit: each stands or falls alone, and none is told it is stored
// unless the shared commit went through.

#include "server/CommitQueue.h"

#include "clients/backend/SqlStatement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

std::unique_ptr<clients::BackendStore> MemoryStore() {
    std::string why;
    auto store = clients::BackendStore::Open({}, clients::BackendStore::OnDamage::Refuse, why);
    EXPECT_TRUE(store) << why;
    return store;
}

TEST(CommitQueue, AFailingRequestRollsBackOnlyItselfAndFailsInItsOwnThread) {
    auto store = MemoryStore();
    server::CommitQueue queue(*store);
    constexpr int kThreads = 16;
    constexpr int kEach = 10;
    std::atomic<int> stored = 0;
    std::atomic<int> thrown = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const std::string key = std::to_string(t) + "-" + std::to_string(i);
                const bool fails = (t + i) % 3 == 0;
                try {
                    const bool committed = queue.Run([&] {
                        store->SetTitleData(key, "v");
                        if (fails) throw std::runtime_error("refused after writing");
                    });
                    if (committed) ++stored;
                } catch (const std::runtime_error&) {
                    ++thrown;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();

    int failing = 0;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kEach; ++i) failing += (t + i) % 3 == 0;
    }
    EXPECT_EQ(thrown, failing);
    EXPECT_EQ(stored, kThreads * kEach - failing);
    const auto data = store->GetTitleData({}).value;
    EXPECT_EQ(static_cast<int>(data.size()), kThreads * kEach - failing);
    EXPECT_FALSE(data.contains("0-0"));
    EXPECT_TRUE(data.contains("0-1"));
}

TEST(CommitQueue, ACommitThatFailsReportsNothingStored) {
    auto store = MemoryStore();
    server::CommitQueue queue(*store);
    // A request that ends the shared transaction behind the queue's back makes its commit fail.
    const bool committed = queue.Run([&] {
        store->SetTitleData("lost", "v");
        try {
            store->InTransaction([](sqlite3* db) { clients::SqlStatement(db, "ROLLBACK").Run(); });
        } catch (const clients::SqlError&) {
            // its own scope is gone with it; the request goes on as if nothing happened
        }
    });
    EXPECT_FALSE(committed);
    EXPECT_TRUE(store->GetTitleData({}).value.empty());
    EXPECT_TRUE(queue.Run([&] { store->SetTitleData("kept", "v"); }));  // the next batch is sound
    EXPECT_TRUE(store->GetTitleData({}).value.contains("kept"));
}

}  // namespace
}  // namespace qv::test
