#pragma once
// Hands links to the desktop's opener, `xdg-open` found on PATH, which shows them in the user's
// browser. The opener is started as its own process with the link as its one argument, never
// through a shell, so nothing in a link is read as a command. Only http and https links go out
// (WebAddress decides); anything else (a phone store's "market://" link, "file:", a malformed
// text) is logged and dropped.
//
// Ended openers are reaped without blocking each time Open or ReapEnded runs; one still running
// when the LinkOpener goes is left to end on its own.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class LinkOpener final {
public:
    static constexpr const char* kDesktopOpener = "xdg-open";

    explicit LinkOpener(std::string program = kDesktopOpener) : program(std::move(program)) {}
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // True when the opener was started with `url`; false when the link was refused or the opener
    // cannot start (both logged).
    bool Open(const std::string& url);
    // Collects the openers that have ended. Never blocks.
    void ReapEnded();
    // Blocks until every opener started has ended (for tests and tools that read what it did).
    void WaitForAll();
    std::size_t Running() const { return children.size(); }

private:
    std::string program;
    std::vector<pid_t> children;
};

}  // namespace engine
