/*
 * Runs the xdotool program once per action and waits for it, so an action has been sent when the
 * call returns. Click and Key only build arguments; Run adds the program name, and turns a failed
 * start or non-zero exit into false with `error` set.
 */
#include "tests/support/window/Xdotool.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qv::test {

bool Xdotool::Click(WindowId window, int x, int y, std::string& error) {
    return Run({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"}, error);
}

bool Xdotool::Key(std::string_view keyName, std::string& error) { return Run({"key", std::string(keyName)}, error); }

bool Xdotool::Run(std::vector<std::string> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    // The pointers refer into `arguments`, which must not change until the spawn is done.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (const int failed = posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ); failed != 0) {
        error = std::string("xdotool cannot start (is the xdotool package installed?): ") + std::strerror(failed);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = "xdotool " + arguments[1] + " failed with status " + std::to_string(status);
    return false;
}

}  // namespace qv::test
