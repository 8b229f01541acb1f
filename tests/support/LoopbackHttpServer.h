#pragma once
// An HTTP peer for tests: a cpp-httplib server on 127.0.0.1 at a free port. Register handlers on
// Server(), then Start(); the destructor stops it and joins its thread.

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class WebClient;
class WebRequest;
}  // namespace engine

namespace qv::test {

class LoopbackHttpServer final {
public:
    LoopbackHttpServer() = default;
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Server() { return server; }
    void Start();
    int Port() const { return port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const;

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// A flag a handler waits on, so a test can hold an answer back and let it go at its end
// without any sleep. Opened by its destructor too, so a failed test cannot leave a handler hanging
// (declare it after the server, so that it is destroyed first).
class Gate final {
public:
    ~Gate() { Open(); }
    void Open();
    void Wait();

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

// Polls `client` until `request` is done, waiting on the transfers' sockets between polls;
// gives up after `maxRounds` waits of at most 50 ms. Returns whether the request is done.
bool PumpUntilDone(engine::WebClient& client, const engine::WebRequest& request, int maxRounds = 400);

// A port on 127.0.0.1 that nothing listens on (bound once by the system, then released).
int UnusedLoopbackPort();

}  // namespace qv::test
