#pragma once
// A program run as a child process for a test: started from an argv vector (no shell), with a
// few environment variables of the test's own on top of the test's environment, its stdout and
// stderr read line by line on a thread of its own, so that a test waits for a line with a
// deadline instead of sleeping. Going away ends the child (SIGTERM, SIGKILL after a grace).
//
//     GameProcess game;
//     ASSERT_TRUE(game.Start({exe, "--data-dir", dir}, {{"DISPLAY", ":7"}}, error)) << error;
//     ASSERT_TRUE(game.WaitForLine("game state over -> menu", 60s)) << game.Output();

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace qv::test {

class GameProcess final {
public:
    using Environment = std::map<std::string, std::string>;

    GameProcess() = default;
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts argv[0] (a path) with `environment` set over the test's own; `error` says why not.
    bool Start(const std::vector<std::string>& argv, const Environment& environment, std::string& error);

    // The index of the first output line at or after `from` that contains `fragment`, waiting up
    // to `timeout` for it; none when the time ran out or the child ended without it.
    std::optional<std::size_t> WaitForLine(std::string_view fragment, std::chrono::milliseconds timeout,
                                           std::size_t from = 0);
    std::string Line(std::size_t index) const;
    std::size_t LineCount() const;
    // Every line so far, for a failure message.
    std::string Output() const;

    pid_t pid() const { return child; }
    bool Running() const;
    // Waits up to `timeout` for the child to end by itself; its exit status as waitpid gives it,
    // none when it is still running (or was never started).
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // Ends the child: SIGTERM, SIGKILL when it has not ended within `grace`. Its exit status as
    // waitpid gives it; none when it was not running.
    std::optional<int> Stop(std::chrono::milliseconds grace = std::chrono::seconds(10));

private:
    void ReadOutput(int fd);
    bool WaitForEnd(std::chrono::milliseconds timeout);
    int Reap();

    pid_t child = -1;
    std::thread reader;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
    bool outputEnded = false;
};

}  // namespace qv::test
