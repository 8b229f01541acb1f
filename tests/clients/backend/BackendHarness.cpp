/*
 * Provides the two harnesses that let one backend suite run unchanged against the embedded backend
 * and against the HTTP client. The embedded one opens its store directly, and a pump is one frame
 * call. The HTTP one runs a real server on a second thread and reaches it over loopback, so a pump
 * first waits for network answers. Both take their time from nowMs and keep their files in the
 * harness's folder, which is why records outlast a restart.
 */
#include "tests/clients/backend/BackendHarness.h"

#include "clients/backend/EmbeddedBackend.h"
#include "clients/backend/HttpBackend.h"

#include "server/GameServer.h"

#include "tests/support/LoopbackHttpServer.h"

#include <thread>

namespace qv::test {
namespace {

class EmbeddedHarness final : public BackendHarness {
public:
    EmbeddedHarness() { Restart(); }

    clients::BackendClient& Client() override { return *backend; }
    clients::BackendStore& Store() override { return backend->Store(); }
    void Pump() override { backend->OnFrameBegin(); }
    void SetReachable(bool reachable) override { backend->SetReachable(reachable); }
    void Restart() override {
        // The old backend must be gone first: make_unique runs before the assignment, so without
        // the reset two backends would have the same file open at once.
        backend.reset();
        backend = std::make_unique<clients::EmbeddedBackend>(OptionsFor(folder / "backend.sqlite", nowMs));
    }

private:
    std::unique_ptr<clients::EmbeddedBackend> backend;
};

// The server runs on a thread of its own; its clock follows `nowMs` at every request sent.
class HttpHarness final : public BackendHarness {
public:
    HttpHarness() {
        // These must stay the same two statistics and reset periods as in OptionsFor, or the suite
        // would meet different rules on each backend.
        WriteFile(folder / "statistics.json", R"({"statistics": [{"name": "QuilRunner", "reset": "month"},
                                                {"name": "QuilRunnerGlobal", "reset": "never"}]})");
        StartServer();
        Connect(server->Port());
    }
    // The thread has to be joined before the members go, since destroying a joinable std::thread
    // ends the process.
    ~HttpHarness() override { StopServer(); }

    clients::BackendClient& Client() override {
        // The server's clock holds a copy, so a changed nowMs reaches it only through the next
        // call of Client(), Store() or a restart.
        clock.SetFixedUtcMs(nowMs);
        return *backend;
    }
    clients::BackendStore& Store() override {
        clock.SetFixedUtcMs(nowMs);
        return server->Store();
    }
    void Pump() override {
        backend->Wait(20);
        backend->OnFrameBegin();
    }
    // Only the client is replaced, while the server and its records carry on. A reference taken
    // from Client() earlier is dangling after this.
    void SetReachable(bool reachable) override { Connect(reachable ? server->Port() : UnusedLoopbackPort()); }
    void Restart() override {
        StopServer();
        StartServer();
        // Port 0 lets the system choose again at each start, so the client must be rebuilt for the
        // new port.
        Connect(server->Port());
    }

private:
    void StartServer() {
        clock.SetFixedUtcMs(nowMs);
        std::string why;
        server = server::GameServer::Create({.host = "127.0.0.1", .port = 0, .database = folder / "server.sqlite",
                                             .offers = std::nullopt, .statistics = folder / "statistics.json",
                                             .clock = &clock},
                                            why);
        ASSERT_TRUE(server) << why;
        thread = std::thread([this] { server->Run(); });
    }
    void StopServer() {
        // Stop makes Run return, the join waits for that, and only then may the server that Run
        // works on be destroyed.
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
        server.reset();
    }
    void Connect(int port) {
        backend = std::make_unique<clients::HttpBackend>("http://127.0.0.1:" + std::to_string(port) + "/",
                                                         engine::WebClient::Options{});
    }

    // Declared before the server, which keeps a pointer to it, so that it is destroyed after the
    // server.
    server::ServerClock clock;
    std::unique_ptr<server::GameServer> server;
    std::thread thread;
    std::unique_ptr<clients::HttpBackend> backend;
};

}  // namespace

std::unique_ptr<BackendHarness> MakeHttpHarness() { return std::make_unique<HttpHarness>(); }

// The clock callback captures nowMs by reference, so a test that moves the harness's time is seen
// at the next reading. The number must outlive every store opened with these options.
clients::BackendStore::Options BackendHarness::OptionsFor(const std::filesystem::path& file, const std::int64_t& nowMs) {
    return clients::BackendStore::Options{
        .file = file,
        .statistics = {{"QuilRunner", clients::StatisticDefinition::Reset::Month},
                       {"QuilRunnerGlobal", clients::StatisticDefinition::Reset::Never}},
        .utcNowMs = [&nowMs] { return nowMs; },
    };
}

std::unique_ptr<BackendHarness> MakeEmbeddedHarness() { return std::make_unique<EmbeddedHarness>(); }

}  // namespace qv::test
