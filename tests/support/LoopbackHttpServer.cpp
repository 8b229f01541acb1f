/*
 * Runs the server's accept loop on its own thread, so the test's thread stays free to drive the
 * client with PumpUntilDone. Handlers run off the test's thread too, which is why Gate needs a
 * mutex and a condition variable to let the test release them.
 */
#include "tests/support/LoopbackHttpServer.h"

#include "engine/web/WebClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qv::test {

LoopbackHttpServer::~LoopbackHttpServer() {
    server.stop();
    // Not joinable when Start never ran or could not bind.
    if (thread.joinable()) {
        thread.join();
    }
}

void LoopbackHttpServer::Start() {
    // Binding comes before the thread because listen_after_bind blocks, and Url needs the port as
    // soon as Start returns.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("loopback server cannot bind");
    }
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so a test that ends at once would leave
    // the thread in accept() for good: wait for the loop (a few microseconds).
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void Gate::Open() {
    {
        const std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
}

void Gate::Wait() {
    std::unique_lock lock(mutex);
    // The predicate covers spurious wake-ups and an Open that came first; the flag is never reset,
    // so later waits return at once.
    opened.wait(lock, [this] { return open; });
}

bool PumpUntilDone(engine::WebClient& client, const engine::WebRequest& request, int maxRounds) {
    for (int round = 0; round < maxRounds && !request.IsDone(); ++round) {
        client.Poll();
        if (!request.IsDone()) {
            client.Wait(50);
        }
    }
    // Takes in what arrived during the last wait. With 400 rounds of at most 50 ms, the waits add
    // up to 20 seconds at most.
    client.Poll();
    return request.IsDone();
}

int UnusedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then reads the choice back, in network byte
    // order.
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace qv::test
