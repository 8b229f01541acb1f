#include "engine/device/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

LinkOpener::~LinkOpener() { ReapEnded(); }

bool LinkOpener::Open(const std::string& url) {
    ReapEnded();
    if (const std::string refused = WebAddress::Refusal(url); !refused.empty()) {
        // The link itself stays out of the log: it may carry a query meant for its page only.
        log::Warn("a link was not opened: {}", refused);
        return false;
    }
    std::string programArg = program;
    std::string urlArg = url;
    char* const argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::Warn("the link opener {} cannot start: {}", program, std::strerror(failed));
        return false;
    }
    children.push_back(child);
    return true;
}

void LinkOpener::ReapEnded() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || (done < 0 && errno == ECHILD);
    });
}

void LinkOpener::WaitForAll() {
    for (const pid_t child : children) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children.clear();
}

}  // namespace engine
