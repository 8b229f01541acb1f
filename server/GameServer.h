#pragma once
// quil-vantor-server as a library: the backend routes, the score-server scripts and the daily
// offers on one BackendStore, served by cpp-httplib. One request per connection, 5 s read and
// write time-outs, a full listen backlog, and one lock around the store so that each request is
// one transaction of the one writer connection.
//
//     auto server = GameServer::Create(options, why);   // null: `why` tells, the caller exits 1
//     int port = server->Port();                         // bound already (port 0 takes a free one)
//     server->Run();                                     // until Stop()

#include "clients/backend/BackendStore.h"
#include "server/BackendRoutes.h"
#include "server/OfferBook.h"
#include "server/ScoreBoard.h"
#include "server/ServerClock.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace qv::server {

class GameServer final {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;
        std::filesystem::path database;
        std::optional<std::filesystem::path> offers;
        std::filesystem::path statistics;
        // The clock the statistics and offers follow; null: a clock of the server's own.
        ServerClock* clock = nullptr;
    };

    // Opens the database (a damaged one or one of a newer schema is refused, never moved) and
    // binds the port. Null, with `why`, on failure.
    static std::unique_ptr<GameServer> Create(const Options& options, std::string& why);
    ~GameServer();

    int Port() const { return port; }
    // The records behind the routes, for seeding in tests; use only while no request is served.
    clients::BackendStore& Store() { return *store; }
    // Serves until Stop(); returns false when serving failed.
    bool Run();
    // Ends Run(), also when it is called before Run() has begun; callable from any thread.
    void Stop();

private:
    explicit GameServer(const Options& options);
    bool Bind(const std::string& host, int wanted, std::string& why);
    void RegisterScripts();

    ServerClock ownClock;
    ServerClock& clock;
    std::unique_ptr<clients::BackendStore> store;
    std::mutex storeLock;
    std::unique_ptr<BackendRoutes> routes;
    std::unique_ptr<ScoreBoard> scores;
    OfferBook offers;
    httplib::Server http;
    std::atomic<int> listenSocket = -1;
    std::atomic<bool> stopRequested = false;
    int port = 0;
};

}  // namespace qv::server
