// scripts/check-boundaries: the folder boundaries fail the check on a probe include and pass on
// this tree.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

using qv::test::TempFolder;

namespace {

// The exit code stays -1 when the script could not be started or did not end normally. That
// matches neither 0 nor 1, so such a run fails both tests instead of passing for a verdict.
struct CheckResult {
    int exitCode = -1;
    std::string output;
};

CheckResult RunCheck(const std::filesystem::path& tree) {
    // The quotes keep a path with spaces in one piece, and 2>&1 brings the error stream into the
    // output that the tests search and print.
    const std::string command =
        "'" + (std::filesystem::path(QV_SOURCE_DIR) / "scripts" / "check-boundaries").string() + "' '" +
        tree.string() + "' 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    // A line longer than the buffer arrives in several pieces, which are simply joined again.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    // pclose waits for the script and gives a wait status, not the exit code itself, so the code
    // has to be unpacked first.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CheckBoundaries, PassesOnThisTree) {
    const CheckResult result = RunCheck(QV_SOURCE_DIR);
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(CheckBoundaries, EachProbeIncludeIsJudgedByItsFoldersRule) {
    // Each row puts one include into one file. The refused rows also try odd spacing, a relative
    // path and a bare name. clients/backendish begins with the same letters as the permitted
    // clients/backend, so comparing without the closing slash would wrongly let it through.
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"engine/core/Probe.cpp", R"(#include "state/Modules.h")", false},
        {"engine/core/Probe.h", R"(  #  include "clients/backend/BackendClient.h")", false},
        {"engine/core/Probe.cpp", R"(#include "../state/Modules.h")", false},
        {"engine/core/Probe.cpp", R"(#include "Probe.h")", false},  // includes start at the source root
        {"clients/backend/Probe.cpp", R"(#include "online/PlayFabManager.h")", false},
        {"clients/backend/Probe.h", R"(#include "tests/support/TempFolder.h")", false},
        {"engine/core/Probe.cpp", R"(#include "engine/core/World.h")", true},
        {"engine/core/Probe.cpp", R"(#include <sqlite3.h>)", true},
        {"engine/core/Probe.cpp", R"(// #include "state/Modules.h" is only a comment)", true},
        {"clients/backend/Probe.cpp", R"(#include "engine/core/World.h")", true},
        {"clients/backend/Probe.cpp", R"(#include "clients/analytics/AnalyticsClient.h")", true},
        {"state/Probe.cpp", R"(#include "online/PlayFabManager.h")", true},  // the game folders are not ruled
        {"server/Probe.cpp", R"(#include "clients/backend/BackendStore.h")", true},
        {"server/Probe.cpp", R"(#include "server/GameServer.h")", true},
        {"server/Probe.cpp", R"(#include "clients/analytics/AnalyticsClient.h")", false},
        {"server/Probe.cpp", R"(#include "clients/backendish/Probe.h")", false},
        {"server/Probe.cpp", R"(#include "state/Modules.h")", false},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so the verdict rests on this one probe and not on files from
        // earlier rows.
        const TempFolder tree;
        qv::test::WriteFile(tree / c.file, std::string("#pragma once\n") + c.include + "\n");
        const CheckResult result = RunCheck(tree.Path());
        // Exactly 1 is expected, not just any failure: a shell that cannot find the script answers
        // 127, and that must not count as a refusal.
        EXPECT_EQ(result.exitCode, c.allowed ? 0 : 1) << c.file << ": " << c.include << "\n" << result.output;
        if (!c.allowed) {
            EXPECT_NE(result.output.find(std::string(c.file) + ":2:"), std::string::npos) << result.output;
        }
    }
}

}  // namespace
