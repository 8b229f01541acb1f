// The executable refuses to start without its packaged tables: it says so and exits with 1
// before it opens the preference store, so a launch on a missing, empty or wrong assets folder
// cannot rebuild the stored profile from nothing.
#include "tests/support/TempFolder.h"

#include "engine/device/Platform.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Launch {
    int exitCode = -1;
    std::string output;
};

Launch RunGame(const fs::path& assets, const fs::path& data, const fs::path& outputFile) {
    const std::string command = "'" + std::string(QV_GAME_EXECUTABLE) + "' --headless --frames 5 --data-dir '" +
                                data.string() + "' --assets-dir '" + assets.string() + "' > '" + outputFile.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    Launch launch;
    launch.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    launch.output = qv::test::ReadFile(outputFile);
    return launch;
}

TEST(NoTablesStart, ExitsWithOneBeforeOpeningTheStore) {
    const qv::test::TempFolder folder;
    fs::create_directories(folder / "empty-assets");
    struct Case {
        const char* what;
        fs::path assets;
    };
    const std::vector<Case> cases = {
        {"empty", folder / "empty-assets"},
        {"missing", folder / "no-such-assets"},
        {"wrong", fs::path(QV_SOURCE_DIR)},  // the source tree, not its assets folder
    };
    for (const Case& c : cases) {
        const fs::path data = folder / (std::string("data-") + c.what);
        const Launch launch = RunGame(c.assets, data, folder / "output.txt");
        EXPECT_EQ(launch.exitCode, 1) << c.what << ":\n" << launch.output;
        EXPECT_NE(launch.output.find("no data tables"), std::string::npos) << c.what << ":\n" << launch.output;
        EXPECT_FALSE(fs::exists(data / engine::Platform::kPreferencesFile)) << c.what;
    }
}

}  // namespace
