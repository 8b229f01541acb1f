// The executable on a data folder it cannot write (a read-only mount, a full disk): it plays on
// the stored profile, says once that progress will not be saved, exits cleanly, and the store
// file is byte for byte what it was.
#include "tests/support/TempFolder.h"
#include "tests/support/TmpfsMount.h"

#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Launch {
    int exitCode = -1;
    std::string output;
};

Launch RunGame(const fs::path& data, const fs::path& outputFile, int frames) {
    const std::string command = "'" + std::string(QV_GAME_EXECUTABLE) + "' --headless --frames " +
                                std::to_string(frames) + " --data-dir '" + data.string() + "' > '" +
                                outputFile.string() + "' 2>&1";
    // The redirection puts both output streams in one file, so the text checks below also see what
    // the game writes to stderr.
    const int status = std::system(command.c_str());
    Launch launch;
    // A game ended by a signal that the shell passes on as its own end gives -1, which matches no
    // expected code.
    launch.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    launch.output = qv::test::ReadFile(outputFile);
    return launch;
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa". An empty result of find ends the loop, and a text without the fragment gives 0.
std::size_t Occurrences(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

class UnwritableDataFolderStart : public ::testing::TestWithParam<bool> {};

TEST_P(UnwritableDataFolderStart, PlaysOnTheStoredProfileAndLeavesTheStoreAsItWas) {
    qv::test::TmpfsMount disk(8 * 1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
    // The captured outputs live outside the small disk, because the shell must still be able to
    // create second.txt once that disk is full or read-only.
    const qv::test::TempFolder outputs;
    const fs::path data = disk / "data";
    const fs::path store = data / engine::Platform::kPreferencesFile;
    // This launch runs while the disk still takes writes, so it leaves the stored profile that the
    // second launch has to play on.
    const Launch first = RunGame(data, outputs / "first.txt", 60);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string before = qv::test::ReadFile(store);
    // Without this check an empty read here and another at the end would compare equal and prove
    // nothing.
    ASSERT_FALSE(before.empty());

    const bool readOnlyFolder = GetParam();
    ASSERT_TRUE(readOnlyFolder ? disk.SetReadOnly(true) : disk.Fill());
    const Launch second = RunGame(data, outputs / "second.txt", 120);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // Exactly one notice is expected over the 120 frames, so neither silence nor a repeat for each
    // failed write passes.
    EXPECT_EQ(Occurrences(second.output, "progress will not be saved"), 1u) << second.output;
    EXPECT_EQ(Occurrences(second.output, "keeping preferences in memory"), 0u) << second.output;

    disk.RemoveFiller();
    disk.SetReadOnly(false);
    EXPECT_EQ(qv::test::ReadFile(store), before);
}

// Bool() yields false and then true, so the suite runs once as FullDisk and once as
// ReadOnlyFolder.
INSTANTIATE_TEST_SUITE_P(Disk, UnwritableDataFolderStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReadOnlyFolder" : "FullDisk"; });

}  // namespace
