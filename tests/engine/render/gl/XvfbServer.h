#pragma once
// An Xvfb X server of the test's own, on the first free display (Xvfb picks it and reports it
// through -displayfd). DISPLAY points at it while it runs; SDL is told to use X11.

#include <string>
#include <sys/types.h>

namespace qv::test {

class XvfbServer final {
public:
    // Starts the server; `error` says why when it did not (the caller fails the test).
    bool Start(std::string& error);
    void Stop();
    ~XvfbServer() { Stop(); }

    const std::string& display() const { return displayName; }

private:
    pid_t pid = -1;
    std::string displayName;
};

}  // namespace qv::test
