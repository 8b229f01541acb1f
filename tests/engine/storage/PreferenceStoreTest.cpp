#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TmpfsMount.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using engine::PreferenceStore;
using qv::test::TempFolder;

namespace {

PreferenceStore::Options NoWaiting() {
    PreferenceStore::Options options;
    options.busyTimeoutMs = 0;
    return options;
}

// Writes every kind of value the game keeps, then checks it in the same store and, for a file,
// in a second store opened on the same file.
void WriteSamples(PreferenceStore& store) {
    store.SetString("empty", "");
    store.SetString("unicode", "Zoë 中文 😀 عربي");
    store.SetString("bytes", std::string("a\0b\xFF", 4));  // embedded NUL and a byte that is not UTF-8
    store.SetString("k'); DROP TABLE preferences;--", "still a key");
    store.SetInt("count", -123456);
    store.SetInt("shared", 5);
    store.SetString("shared", "now text");  // one key space: text replaces the integer
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    store.DeleteKey("never there");
}

void CheckSamples(const PreferenceStore& store) {
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetString("absent", "default"), "default");
    EXPECT_EQ(store.GetString("unicode"), "Zoë 中文 😀 عربي");
    EXPECT_EQ(store.GetString("bytes"), std::string("a\0b\xFF", 4));
    EXPECT_EQ(store.GetString("k'); DROP TABLE preferences;--"), "still a key");
    EXPECT_EQ(store.GetInt("count"), -123456);
    EXPECT_EQ(store.GetString("count", "d"), "d");  // an integer key read as text gives the default
    EXPECT_EQ(store.GetString("shared"), "now text");
    EXPECT_EQ(store.GetInt("shared", 77), 77);     // a text key read as an integer gives the default
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("never there"));
}

// Holds the write lock of a store file from a second connection.
class ForeignWriter final {
public:
    explicit ForeignWriter(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~ForeignWriter() { Release(); sqlite3_close(db); }
    void Release() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* db = nullptr;
};

}  // namespace

TEST(PreferenceStore, ValuesRoundTripInMemoryAndThroughTheFile) {
    PreferenceStore memory;
    EXPECT_FALSE(memory.IsPersistent());
    WriteSamples(memory);
    CheckSamples(memory);

    TempFolder folder;
    const auto file = folder / "nested" / "prefs.sqlite";  // the missing folder is made
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        WriteSamples(store);
        CheckSamples(store);
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    const PreferenceStore reopened(file);
    CheckSamples(reopened);
}

TEST(PreferenceStore, DeleteAllAndBatchesReachTheFile) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    {
        PreferenceStore store(file);
        store.SetString("a", "1");
        store.SetInt("b", 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetStrings({{"SaveCoin", "120"}, {"SaveCoinmh", "copy"}, {"SaveKey", ""}});
        store.SetString("x", "y");
        store.DeleteKeys({"x", "SaveKey"});
    }
    const PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetString("SaveCoin"), "120");
    EXPECT_EQ(reopened.GetString("SaveCoinmh"), "copy");
    EXPECT_FALSE(reopened.HasKey("SaveKey"));
    EXPECT_FALSE(reopened.HasKey("x"));
}

TEST(PreferenceStore, KilledWriterLeavesEveryCommittedPairWhole) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer: a value and its copy per step, then the step number to the parent once
        // both are committed. It never returns; the parent kills it mid-loop.
        close(acks[0]);
        PreferenceStore store(file);
        for (int i = 0;; ++i) {
            const std::string n = std::to_string(i);
            store.SetStrings({{"pair" + n, "value" + n}, {"pair" + n + "mh", "copy" + n}});
            store.SetStrings({{"coin", n}, {"coinmh", n}});
            if (write(acks[1], &i, sizeof i) != sizeof i) {
                _exit(1);
            }
        }
    }
    close(acks[1]);
    const auto readAck = [&](int& step) { return read(acks[0], &step, sizeof step) == sizeof step; };
    constexpr int kStepsBeforeKill = 150;
    int lastAcked = -1;
    for (int step = 0; lastAcked < kStepsBeforeKill && readAck(step);) {
        lastAcked = step;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (int step = 0; readAck(step);) {
        lastAcked = step;
    }
    close(acks[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(lastAcked, kStepsBeforeKill);

    const PreferenceStore store(file);
    for (int i = 0; i <= lastAcked; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(store.GetString("pair" + n), "value" + n);
        ASSERT_EQ(store.GetString("pair" + n + "mh"), "copy" + n);
    }
    // The step in flight when the kill came landed whole or not at all.
    const std::string next = std::to_string(lastAcked + 1);
    EXPECT_EQ(store.HasKey("pair" + next), store.HasKey("pair" + next + "mh"));
    EXPECT_FALSE(store.HasKey("pair" + std::to_string(lastAcked + 2)));
    EXPECT_EQ(store.GetString("coin"), store.GetString("coinmh"));
    EXPECT_GE(std::stoi(store.GetString("coin")), lastAcked);
}

TEST(PreferenceStore, DamagedFileIsMovedAsideAndAFreshStoreMade) {
    struct Case {
        const char* what;
        void (*damage)(const std::filesystem::path& file);
        bool plantsWal;  // the damage left a -wal beside the file, which must move with it
    };
    const Case cases[] = {
        {"not a database at all",
         [](const std::filesystem::path& file) {
             qv::test::WriteFile(file, std::string(3000, 'Z'));
             auto wal = file;
             wal += "-wal";
             qv::test::WriteFile(wal, "stale side file");
         },
         true},
        {"a database with a page overwritten",
         [](const std::filesystem::path& file) {
             {
                 PreferenceStore store(file);
                 for (int i = 0; i < 300; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::string bytes = qv::test::ReadFile(file);
             ASSERT_GT(bytes.size(), 3u * 4096);
             std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xAB');  // page 2 of 4096 bytes
             qv::test::WriteFile(file, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto file = folder / "prefs.sqlite";
        c.damage(file);
        const std::string damagedBytes = qv::test::ReadFile(file);

        engine::log::Capture capture;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent()) << c.what;
            EXPECT_FALSE(store.HasKey("key1")) << c.what;
            store.SetString("fresh", "yes");
        }
        EXPECT_TRUE(capture.Contains("damaged")) << c.what;
        auto aside = file;
        aside += ".damaged-1";
        EXPECT_EQ(qv::test::ReadFile(aside), damagedBytes) << c.what;  // kept byte for byte
        if (c.plantsWal) {
            auto walAside = aside;
            walAside += "-wal";
            EXPECT_EQ(qv::test::ReadFile(walAside), "stale side file");
        }
        EXPECT_EQ(PreferenceStore(file).GetString("fresh"), "yes") << c.what;
        // A second damage later takes the next free name instead of replacing the first.
        qv::test::WriteFile(file, "garbage again, long enough to be read as a header...............");
        { const PreferenceStore again(file); }
        auto secondAside = file;
        secondAside += ".damaged-2";
        EXPECT_TRUE(std::filesystem::exists(secondAside)) << c.what;
        EXPECT_EQ(qv::test::ReadFile(aside), damagedBytes) << c.what;
    }
}

TEST(PreferenceStore, LockedFileIsReportedAndTheSessionCarriesOn) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    PreferenceStore store(file, NoWaiting());
    store.SetString("before", "1");
    {
        ForeignWriter holder(file);
        engine::log::Capture capture;
        store.SetString("during", "2");
        store.SetStrings({{"SaveCoin", "50"}, {"SaveCoinmh", "copy50"}});
        EXPECT_TRUE(capture.Contains("could not be written"));
        EXPECT_EQ(capture.Lines().size(), 1u);  // reported once, not once per write
        EXPECT_EQ(store.GetString("during"), "2");
        EXPECT_TRUE(store.HasUnsavedChanges());
        // Nothing of the held-back changes is in the file, not half a pair either.
        const PreferenceStore reader(file, NoWaiting());
        EXPECT_EQ(reader.GetString("before"), "1");
        EXPECT_FALSE(reader.HasKey("during"));
        EXPECT_FALSE(reader.HasKey("SaveCoin"));
        EXPECT_FALSE(reader.HasKey("SaveCoinmh"));
        holder.Release();
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("during"), "2");
    EXPECT_EQ(reopened.GetString("SaveCoin"), "50");
    EXPECT_EQ(reopened.GetString("SaveCoinmh"), "copy50");
}

TEST(PreferenceStore, UnopenablePathFallsBackToMemory) {
    TempFolder folder;
    const auto file = folder / "is-a-folder";
    std::filesystem::create_directories(file);
    engine::log::Capture capture;
    PreferenceStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(capture.Contains("cannot be opened"));
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_TRUE(std::filesystem::is_directory(file));  // left as it was
}

// A store file that can be read but not written: the stored values are played on, changes stay in
// memory, one warning says progress is not saved, and the file keeps every value it had.
class UnwritableStore : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
        PreferenceStore store(file);
        store.SetString("SaveCoin", "1234");
        store.SetInt("SaveTotalUseGame", 7);
        store.SetString("SaveCoinmh", "copy1234");
    }
    // Makes the disk refuse writes in the way the case names.
    void Refuse() {
        if (std::string(GetParam()) == "read-only folder") {
            ASSERT_TRUE(disk.SetReadOnly(true));
        } else {
            ASSERT_TRUE(disk.Fill());
        }
    }
    void Allow() {
        disk.RemoveFiller();
        disk.SetReadOnly(false);
    }

    qv::test::TmpfsMount disk{256 * 1024};
    std::filesystem::path file = disk / "prefs.sqlite";
};

TEST_P(UnwritableStore, PlaysOnTheStoredValuesAndLosesNothing) {
    Refuse();
    {
        engine::log::Capture capture;
        PreferenceStore store(file);
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetString("SaveCoin"), "1234");
        EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 7);
        EXPECT_EQ(store.GetString("SaveCoinmh"), "copy1234");

        store.SetStrings({{"SaveCoin", "1300"}, {"SaveCoinmh", "copy1300"}});
        store.DeleteKey("SaveTotalUseGame");
        store.Save();
        EXPECT_EQ(store.GetString("SaveCoin"), "1300");  // the session goes on with its changes
        EXPECT_FALSE(store.HasKey("SaveTotalUseGame"));

        const auto lines = capture.Lines();
        const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("progress will not be saved") != std::string::npos;
        });
        EXPECT_EQ(warnings, 1);
        EXPECT_FALSE(capture.Contains("keeping preferences in memory")) << "not an empty store";
    }
    Allow();
    const PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.IsReadOnly());
    EXPECT_EQ(reopened.GetString("SaveCoin"), "1234");
    EXPECT_EQ(reopened.GetInt("SaveTotalUseGame"), 7);
    EXPECT_EQ(reopened.GetString("SaveCoinmh"), "copy1234");
}

INSTANTIATE_TEST_SUITE_P(Disk, UnwritableStore, ::testing::Values("read-only folder", "full disk"),
                         [](const auto& info) { return std::string(info.param) == "full disk" ? "FullDisk" : "ReadOnlyFolder"; });
