// The test-only commit hook of the preference store, and the kill helper built on it.
#include "engine/storage/PreferenceStore.h"
#include "tests/support/PreferenceStoreTestAccess.h"
#include "tests/support/RunKilledAfterCommit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using engine::PreferenceStore;
using engine::PreferenceStoreTestAccess;
using qv::test::ChildEnd;
using qv::test::TempFolder;

namespace {

TEST(PreferenceStoreCommitHook, RunsOnceAfterEachTransactionThatReachedTheFile) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.sqlite");
    int commits = 0;
    std::string seenInside;
    PreferenceStoreTestAccess::SetAfterCommit(store, [&] {
        ++commits;
        // The change is in the file by now: a second connection reads it.
        const PreferenceStore reader(folder / "prefs.sqlite");
        seenInside = reader.GetString("b");
    });
    store.SetString("a", "1");
    store.SetStrings({{"b", "2"}, {"bmh", "copy"}});
    EXPECT_EQ(seenInside, "2");
    store.DeleteKeys({"a", "b"});
    store.Save();  // nothing held back: no transaction
    EXPECT_EQ(commits, 3);

    PreferenceStore memory;
    int memoryCommits = 0;
    PreferenceStoreTestAccess::SetAfterCommit(memory, [&] { ++memoryCommits; });
    memory.SetString("a", "1");
    EXPECT_EQ(memoryCommits, 0) << "a store in memory commits nothing";
}

// Three transactions: a single key, a pair, a single key. Killed after commit n, the file holds
// the first n of them whole; asked for a fourth, the body finishes first.
TEST(PreferenceStoreCommitHook, AChildKilledAfterItsNthCommitKeepsExactlyTheFirstN) {
    TempFolder folder;
    const auto body = [](PreferenceStore& store) {
        store.SetString("first", "1");
        store.SetStrings({{"pair", "2"}, {"pairmh", "2c"}});
        store.SetString("third", "3");
    };
    const struct {
        int commit;
        ChildEnd end;
        const char* kept;  // the keys present afterwards, in order of writing
    } cases[] = {
        {1, ChildEnd::KilledAfterCommit, "first"},
        {2, ChildEnd::KilledAfterCommit, "first pair pairmh"},
        {3, ChildEnd::KilledAfterCommit, "first pair pairmh third"},
        {4, ChildEnd::BodyFinished, "first pair pairmh third"},
    };
    for (const auto& c : cases) {
        const auto file = folder / std::to_string(c.commit) / "prefs.sqlite";
        EXPECT_EQ(qv::test::RunKilledAfterCommit(file, c.commit, body), c.end) << c.commit;
        const PreferenceStore reopened(file);
        std::string kept;
        for (const char* key : {"first", "pair", "pairmh", "third"}) {
            if (reopened.HasKey(key)) kept += (kept.empty() ? "" : " ") + std::string(key);
        }
        EXPECT_EQ(kept, c.kept) << "killed after commit " << c.commit;
    }
}

}  // namespace
