// Launches of the executable as an installer or a harness makes them: fresh data folders, the
// launch seed, and a command line it must refuse.
#include "engine/device/Platform.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using qv::test::ReadFile;
using qv::test::TempFolder;

// Runs the game with `arguments`; its exit code, its output in `output`.
int RunGame(const std::string& arguments, const fs::path& output) {
    const std::string command = "'" + std::string(QV_GAME_EXECUTABLE) + "' " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The display name a fresh install in `dataDir` is given by its first launch.
std::string FirstLaunchName(const fs::path& dataDir, const std::string& extra = {}) {
    fs::create_directories(dataDir.parent_path());
    const int code = RunGame("--headless --frames 60 --data-dir '" + dataDir.string() + "' " + extra, dataDir.parent_path() / "out.txt");
    EXPECT_EQ(code, 0) << ReadFile(dataDir.parent_path() / "out.txt");
    const engine::PreferenceStore store(dataDir / engine::Platform::kPreferencesFile);
    return store.GetString("myName");
}

TEST(Launch, FreshInstallsGetTheirOwnNamesWhileASeedRepeatsOne) {
    const TempFolder folder;
    std::set<std::string> names;
    for (const char* install : {"a", "b", "c"}) {
        const std::string name = FirstLaunchName(folder / install / "data");
        EXPECT_EQ(name.rfind("R.", 0), 0u) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 3u);  // two alike only about once in 10^5 draws
    EXPECT_NE(ReadFile(folder / "a" / "data" / "quil-vantor.log").find("random seed "), std::string::npos);

    const std::string seeded = FirstLaunchName(folder / "d" / "data", "--seed 20260101");
    EXPECT_EQ(FirstLaunchName(folder / "e" / "data", "--seed=20260101"), seeded);
    EXPECT_NE(ReadFile(folder / "d" / "data" / "quil-vantor.log").find("random seed 20260101"), std::string::npos);
}

TEST(Launch, AnOptionInPlaceOfAValueIsRefusedWithTheUsage) {
    const TempFolder folder;
    const fs::path output = folder / "out.txt";
    EXPECT_EQ(RunGame("--data-dir --headless --frames 1", output), 2);
    const std::string text = ReadFile(output);
    EXPECT_NE(text.find("option --data-dir needs a folder, not the option '--headless'"), std::string::npos) << text;
    EXPECT_NE(text.find("usage: quil-vantor"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists("--headless"));  // no folder made under the option's name
}

}  // namespace
