// The log file keeps what was logged when the process ends badly: each case logs in a child
// process that then dies its own way, and the parent reads what reached the disk.
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using qv::test::ReadFile;
using qv::test::TempFolder;

void Throw() { throw std::runtime_error("the table had no rows"); }
// An exception leaving a noexcept function ends the process through std::terminate.
void CallWithoutUnwinding(void (*function)()) noexcept { function(); }

struct Ending {
    const char* what;
    std::function<void(int readyPipe)> die;  // runs in the child after it logged; never returns
    int signal;                               // the signal the child ends on
    std::vector<std::string> lines;           // found in the log file afterwards
};

// Forks a child that logs to `log`, then ends by `ending.die`; returns the child's wait status.
int RunChild(const std::filesystem::path& log, const Ending& ending) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        engine::log::AddFileSink(log);
        engine::log::ReportFatalErrors();
        engine::log::Info("an info line of the child");
        engine::log::Warn("a warning of the child");
        ending.die(ready[1]);
        _exit(0);  // not reached
    }
    close(ready[1]);
    if (ending.signal == SIGKILL) {
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1) << ending.what;  // the child has logged
        kill(child, SIGKILL);
    }
    close(ready[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(LogFile, AProcessThatDiesKeepsItsLinesOnDisk) {
    const std::vector<Ending> endings = {
        {"killed", [](int readyPipe) {
             const char byte = 1;
             [[maybe_unused]] const auto written = write(readyPipe, &byte, 1);
             char never = 0;
             int blocked[2];
             if (pipe(blocked) == 0) [[maybe_unused]] const auto got = read(blocked[0], &never, 1);  // until killed
             _exit(3);
         },
         SIGKILL, {"an info line of the child", "a warning of the child"}},
        {"aborting", [](int) { std::abort(); },
         SIGABRT, {"an info line of the child", "a warning of the child", "[fatal] the process ends on signal SIGABRT"}},
        {"uncaught exception", [](int) { CallWithoutUnwinding(&Throw); },
         SIGABRT, {"an info line of the child", "uncaught exception: the table had no rows; the process ends",
                   "[fatal] the process ends on signal SIGABRT"}},
    };
    for (const Ending& ending : endings) {
        const TempFolder folder;
        const auto log = folder / "quil-vantor.log";
        const int status = RunChild(log, ending);
        ASSERT_TRUE(WIFSIGNALED(status)) << ending.what << " ended with status " << status;
        EXPECT_EQ(WTERMSIG(status), ending.signal) << ending.what;
        const std::string text = ReadFile(log);
        for (const std::string& line : ending.lines) {
            EXPECT_NE(text.find(line), std::string::npos) << ending.what << ": no \"" << line << "\" in\n" << text;
        }
    }
}

}  // namespace
