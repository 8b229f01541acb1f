#pragma once
// quil-vantor-server as a library: the backend routes, the score-server scripts and the daily
// offers on one BackendStore, served by cpp-httplib. One request per connection, 5 s read and
// write time-outs, a full listen backlog, a pool of workers larger than the silent connections it
// should outlast, and one writer connection behind a CommitQueue: each request is atomic on its
// own and answered once it is on disk.
//
//     auto server = GameServer::Create(options, why);   // null: `why` tells, the caller exits 1
//     int port = server->Port();                         // bound already (port 0 takes a free one)
//     server->Run();                                     // until Stop()

#include "clients/backend/BackendStore.h"
#include "server/BackendRoutes.h"
#include "server/CommitQueue.h"
#include "server/OfferBook.h"
#include "server/ScoreBoard.h"
#include "server/ServerClock.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qv::server {

class GameServer final {
public:
    static constexpr int kDefaultWorkers = 128;

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;
        std::filesystem::path database;
        std::optional<std::filesystem::path> offers;
        std::filesystem::path statistics;
        // The clock the statistics and offers follow; null: a clock of the server's own.
        ServerClock* clock = nullptr;
        // Threads serving connections. A connection holds its thread until its request is read or
        // its read time-out passes, so silent ones must not use them all up.
        int workers = kDefaultWorkers;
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
    std::unique_ptr<CommitQueue> commits;
    std::unique_ptr<BackendRoutes> routes;
    std::unique_ptr<ScoreBoard> scores;
    OfferBook offers;
    httplib::Server http;
    std::atomic<int> listenSocket = -1;
    std::atomic<bool> stopRequested = false;
    int port = 0;
};

}  // namespace qv::server
