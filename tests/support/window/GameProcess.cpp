/*
 * Forks a child whose stdout and stderr share one pipe, and turns what arrives there into lines. A
 * reader thread runs ReadOutput, which appends to the lines and sets outputEnded at the end of the
 * pipe; the waiting methods sleep on the condition variable until one of these changes. The mutex
 * guards both. Ending goes through Reap, which collects the exit status, marks the child as gone
 * and joins the reader.
 */
#include "tests/support/window/GameProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv::test {

namespace {

// "NAME=value" for the child: the test's environment with `overrides` replacing or adding names.
std::vector<std::string> ChildEnvironment(const GameProcess::Environment& overrides) {
    std::vector<std::string> entries;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        const std::string name(entry.substr(0, entry.find('=')));
        // An overridden name is left out here and added below, so it occurs once: with DISPLAY
        // overridden to ":7", an inherited "DISPLAY=:0" is dropped.
        if (!overrides.contains(name)) entries.emplace_back(entry);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into `texts`, which must outlive them unchanged; execve needs the closing
// null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

GameProcess::~GameProcess() { Stop(std::chrono::seconds(5)); }

// One object runs one child, since lines and outputEnded are not reset. True means that the fork
// worked; a failed exec shows up later, as the line "exec failed" and exit code 127.
bool GameProcess::Start(const std::vector<std::string>& argv, const Environment& environment, std::string& error) {
    if (argv.empty()) {
        error = "no program to start";
        return false;
    }
    // Everything the child needs is made before fork: after it only async-signal-safe calls.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char*> argPointers = Pointers(args);
    std::vector<char*> envPointers = Pointers(env);
    int fds[2];
    // Close-on-exec drops both pipe ends in the new program; the copies made by dup2 lack the flag
    // and stay open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    child = fork();
    if (child < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        execve(argPointers[0], argPointers.data(), envPointers.data());
        static constexpr char kFailed[] = "exec failed\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kFailed, sizeof(kFailed) - 1);
        // _exit skips the exit handlers and stdio buffers copied from the test process.
        _exit(127);
    }
    // The parent's write end has to go, or read would never report the end of the output.
    close(fds[1]);
    reader = std::thread([this, fd = fds[0]] { ReadOutput(fd); });
    return true;
}

void GameProcess::ReadOutput(int fd) {
    std::string partial;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        partial.append(buffer, static_cast<std::size_t>(got));
        std::size_t end = 0;
        // Locked only after read returns, so a silent child does not block the other methods. A
        // chunk "ab\ncd" stores "ab" and keeps "cd" for the next one.
        const std::lock_guard lock(mutex);
        while ((end = partial.find('\n')) != std::string::npos) {
            lines.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
        changed.notify_all();
    }
    close(fd);
    const std::lock_guard lock(mutex);
    // Stored under the same lock as outputEnded, so no waiter sees the end without the last
    // unterminated line.
    if (!partial.empty()) lines.push_back(partial);
    outputEnded = true;
    changed.notify_all();
}

std::optional<std::size_t> GameProcess::WaitForLine(std::string_view fragment, std::chrono::milliseconds timeout,
                                                    std::size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex);
    std::size_t next = from;
    for (;;) {
        for (; next < lines.size(); ++next) {
            if (lines[next].find(fragment) != std::string::npos) return next;
        }
        if (outputEnded) return std::nullopt;
        // Lines that came in just at the deadline still get one scan before the wait gives up.
        if (changed.wait_until(lock, deadline) == std::cv_status::timeout && next == lines.size()) return std::nullopt;
    }
}

std::string GameProcess::Line(std::size_t index) const {
    const std::lock_guard lock(mutex);
    return index < lines.size() ? lines[index] : std::string();
}

std::size_t GameProcess::LineCount() const {
    const std::lock_guard lock(mutex);
    return lines.size();
}

std::string GameProcess::Output() const {
    const std::lock_guard lock(mutex);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool GameProcess::Running() const {
    const std::lock_guard lock(mutex);
    return child > 0 && !outputEnded;
}

bool GameProcess::WaitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return outputEnded; });
}

// Call without holding the mutex: the reader needs it to finish before the join can return.
// Resetting child keeps later calls from signalling a process id that may be reused.
int GameProcess::Reap() {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    child = -1;
    if (reader.joinable()) reader.join();
    return status;
}

std::optional<int> GameProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (child <= 0 || !WaitForEnd(timeout)) return std::nullopt;
    return Reap();
}

std::optional<int> GameProcess::Stop(std::chrono::milliseconds grace) {
    if (child <= 0) return std::nullopt;
    kill(child, SIGTERM);
    // The output ends when the child (and anything it started that kept the pipe) is gone.
    if (!WaitForEnd(grace)) kill(child, SIGKILL);
    return Reap();
}

}  // namespace qv::test
