/*
 * Runs an X server as a child process and points this process's environment at it. Start forks,
 * then waits for the display number on a pipe whose write end the child inherits; Stop ends and
 * reaps the child. Call Start before SDL initialises video, which reads those variables.
 */
#include "tests/engine/render/gl/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {

namespace {
// Xvfb reports its display once it accepts clients; a loaded machine may take a while.
constexpr int kStartTimeoutMs = 30000;
}  // namespace

bool XvfbServer::Start(std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1400x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // While this copy stayed open, a child that died would give no end of file, and the loop would
    // wait out its timeout.
    close(fds[1]);
    std::string number;
    pollfd waitFor{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        if (poll(&waitFor, 1, kStartTimeoutMs) <= 0) break;
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof(buffer));
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    // A bare newline is refused too; "99\n" passes and becomes ":99".
    if (number.find('\n') == std::string::npos || number.size() < 2) {
        error = "Xvfb did not report a display (is the xvfb package installed?)";
        Stop();
        return false;
    }
    displayName = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", displayName.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    return true;
}

void XvfbServer::Stop() {
    // Keeps kill from getting -1, which signals every process it may, and lets the destructor
    // follow an earlier Stop.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

}  // namespace qv::test
