// quil-vantor-server under load: score posts, board reads and statistic updates through HTTP
// against the server library in this process (127.0.0.1, a free port, a fresh database).
//
// Goals (Release): at least 2,000 score posts a second while 200 clients post 20 each and 50
// silent connections are held open; a board of 100 and an around read of 5 among 100,000
// players, each under 20 ms.

#include "server/GameServer.h"

#include "clients/backend/BackendSecrets.h"
#include "clients/backend/SqlStatement.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

// Also a boundary for AroundOf5AmongMany: seeded players are 0 to 99,999, so an argument of
// exactly 100,000 means a player outside the seed.
constexpr int kManyPlayers = 100'000;
// Must equal the name in the statistics.json that RunningServer writes, because the seeding and
// the requests below look the statistic up by it.
constexpr const char* kAllTime = "QuilRunnerGlobal";

// Owns one server for the length of a benchmark: a temporary folder with its database and
// statistics file, the server object, and the thread that runs it. The thread's lambda holds
// `this`, so the object has to stay where it was built.
class RunningServer final {
public:
    RunningServer() {
        // Written before Create, which is handed this path.
        qv::test::WriteFile(folder / "statistics.json",
                            R"({"statistics": [{"name": "QuilRunnerGlobal", "reset": "never"}]})");
        std::string why;
        // Port 0 lets the system pick a free port, so clients have to ask Port() for the real one.
        // If creation fails, `server` stays null, no thread starts and Port() gives 0.
        server = qv::server::GameServer::Create({.host = "127.0.0.1", .port = 0, .database = folder / "bench.sqlite",
                                                 .offers = std::nullopt, .statistics = folder / "statistics.json",
                                                 .clock = nullptr},
                                                why);
        if (server) thread = std::thread([this] { server->Run(); });
    }
    ~RunningServer() {
        // Stop comes before join: Run has to end first, or join would wait for a thread that
        // nobody told to finish. The joinable check covers a server that was not created, whose
        // thread never began.
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
    }
    int Port() const { return server ? server->Port() : 0; }
    qv::clients::BackendStore& Store() { return server->Store(); }

private:
    // Declared first and so destroyed last, after the server whose database lies in this folder.
    qv::test::TempFolder folder;
    std::unique_ptr<qv::server::GameServer> server;
    std::thread thread;
};

// Returns the session ticket, or an empty string when the connection fails or the status is not
// 200. CreateAccount is set so that ids outside the seed, such as "bench" and "newcomer", can log
// in too.
std::string Login(int port, const std::string& customId) {
    httplib::Client client("127.0.0.1", port);
    const nlohmann::json body{{"CustomId", customId}, {"CreateAccount", true}};
    auto answer = client.Post("/Client/LoginWithCustomID", body.dump(), "application/json");
    if (!answer || answer->status != 200) return {};
    return nlohmann::json::parse(answer->body)["data"]["SessionTicket"];
}

// 100,000 players with distinct all-time values and score rows, written in one transaction
// straight into the server's tables; player i logs in with the custom id "p<i>". Null when the
// seeding failed (the reason is printed).
RunningServer* ManyPlayers() {
    // Function statics, so the benchmarks over many players share one server and pay for the
    // seeding once, before their timed loops. The server lives until the process exits, which
    // keeps the returned pointer valid.
    static RunningServer server;
    static const bool seeded = [] {
        try {
            server.Store().InTransaction([](sqlite3* db) {
                using qv::clients::SqlStatement;
                for (int i = 0; i < kManyPlayers; ++i) {
                    const std::string id = "player" + std::to_string(i);
                    const std::string name = "Runner " + std::to_string(i);
                    // The accounts table holds the hash of the custom id, not the id itself; the
                    // same hash also keys the player's score row.
                    const std::string hash = qv::clients::BackendSecrets::Sha256Hex("p" + std::to_string(i));
                    SqlStatement(db, "INSERT INTO accounts(player_id, custom_id_hash, display_name, created_ms) VALUES(?, ?, ?, 0)")
                        .Bind(1, id).Bind(2, hash).Bind(3, name).Run();
                    // Values fall as i rises: player 0 has 100,000, player 50,000 has 50,000 and
                    // player 99,999 has 1. So i is also the number of players above player i.
                    // Version 0 has to agree with the version of the head count row below.
                    SqlStatement(db, "INSERT INTO statistic_values(name, version, player_id, value, reached_seq) "
                                     "VALUES(?, 0, ?, ?, ?)")
                        .Bind(1, kAllTime).Bind(2, id).Bind(3, std::int64_t{kManyPlayers - i}).Bind(4, std::int64_t{i + 1}).Run();
                    // Scores are distinct, but wins repeat every 97 rows: players 0, 97 and 194
                    // all have 0, so about 1,030 rows share each win count.
                    SqlStatement(db, "INSERT INTO score_rows(id_hash, name, avatar, score, country, win, lose, fail, seq) "
                                     "VALUES(?, ?, 'Null', ?, 'US', ?, 0, 0, ?)")
                        .Bind(1, hash).Bind(2, name).Bind(3, std::int64_t{kManyPlayers - i})
                        .Bind(4, std::int64_t{i % 97}).Bind(5, std::int64_t{i + 1}).Run();
                }
                // The head count the store keeps beside the values it writes itself.
                SqlStatement(db, "INSERT INTO statistic_counts(name, version, players) VALUES(?, 0, ?) "
                                 "ON CONFLICT(name, version) DO UPDATE SET players=excluded.players")
                    .Bind(1, kAllTime).Bind(2, std::int64_t{kManyPlayers}).Run();
            });
            return true;
        } catch (const std::exception& error) {
            // Caught inside the initialiser so that `seeded` becomes false for good. An exception
            // leaving it would leave the static unset, and the next benchmark would run the
            // seeding again.
            std::fprintf(stderr, "seeding %d players failed: %s\n", kManyPlayers, error.what());
            return false;
        }
    }();
    return seeded ? &server : nullptr;
}

// A connection that sends nothing until it is closed, as a kept-alive one left idle.
class SilentConnection final {
public:
    explicit SilentConnection(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Socket addresses hold the port and the address in network byte order, hence htons here
        // and htonl below.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd >= 0) connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~SilentConnection() {
        if (fd >= 0) close(fd);
    }
    // A copy would close the same descriptor twice, and the second close could hit an unrelated
    // one that had reused the number. This rules out moves as well, which is why the load
    // benchmark keeps these behind unique_ptr.
    SilentConnection(const SilentConnection&) = delete;
    SilentConnection& operator=(const SilentConnection&) = delete;

private:
    int fd = -1;
};

// 200 clients post 20 scores each while 50 silent connections are open: posts per second.
void ScorePostsUnderLoad(benchmark::State& state) {
    constexpr int kClients = 200;
    constexpr int kPostsEach = 20;
    RunningServer server;
    // Declared after the server, so these connections close before it is stopped.
    std::vector<std::unique_ptr<SilentConnection>> silent;
    for (int i = 0; i < 50; ++i) silent.push_back(std::make_unique<SilentConnection>(server.Port()));
    // Atomic because all the client threads count into it.
    std::atomic<int> failed = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            // `c` is captured by value because the loop changes it while the threads run. The rest
            // is by reference, which holds because the threads are joined before the iteration
            // ends.
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port());
                // Lets a client send its 20 posts over one connection instead of opening a new one
                // for each.
                client.set_keep_alive(true);
                for (int p = 0; p < kPostsEach; ++p) {
                    // Scores climb with every post of a device: 100 to 119 in round 1, 200 to 219
                    // in round 2. Rounds stay apart as long as kPostsEach is at most 100.
                    const httplib::Params form{{"table", "useQuilVantor"}, {"idUser", "device-" + std::to_string(c)},
                                               {"name", "Runner"}, {"avatar", "Null"},
                                               {"score", std::to_string(round * 100 + p)}, {"country", "US"},
                                               {"win", "1"}, {"lose", "0"}, {"fail", "0"}};
                    auto answer = client.Post("/PostScoreQV.php", form);
                    if (!answer || answer->body != "Done") ++failed;
                }
            });
        }
        for (auto& thread : clients) thread.join();
    }
    if (failed > 0) state.SkipWithError("a post failed");
    // Five iterations make 5 * 200 * 20 = 20,000 posts, which kIsRate divides by the elapsed time.
    state.counters["posts_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kClients * kPostsEach, benchmark::Counter::kIsRate);
}
// Wall time is needed because the posting happens in other threads: this one mostly waits in join,
// and its CPU time would make the rate look far too high.
BENCHMARK(ScorePostsUnderLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One post at a time, each waiting for its own disk flush.
void ScorePost(benchmark::State& state) {
    RunningServer server;
    int player = 0;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        // Cycles through 1,000 devices. Braced lists are evaluated left to right, so the score
        // sees the raised counter: the first post is device-0 with score 1, the 1,001st is
        // device-0 with 1,001.
        const httplib::Params form{{"table", "useQuilVantor"}, {"idUser", "device-" + std::to_string(player++ % 1000)},
                                   {"name", "Runner"}, {"avatar", "Null"}, {"score", std::to_string(player)},
                                   {"country", "US"}, {"win", "1"}, {"lose", "0"}, {"fail", "0"}};
        auto answer = client.Post("/PostScoreQV.php", form);
        if (!answer || answer->body != "Done") state.SkipWithError("the post failed");
    }
}
BENCHMARK(ScorePost)->Unit(benchmark::kMillisecond);

// The score server's world and multiplayer boards of 100 among 100,000 rows.
void ScoreBoardAmongMany(benchmark::State& state) {
    RunningServer* many = ManyPlayers();
    if (!many) return state.SkipWithError("no players seeded");
    RunningServer& server = *many;
    const char* script = state.range(0) == 0 ? "/GetScoreQV.php" : "/GetDataMultiplayerQV.php";
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post(script, httplib::Params{{"table", "useQuilVantor"}, {"limit", "100"}});
        if (!answer || answer->status != 200) state.SkipWithError("the read failed");
    }
}
BENCHMARK(ScoreBoardAmongMany)->ArgName("multiplayer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The backend's top 100 among 100,000 players, through HTTP.
void BoardOf100AmongMany(benchmark::State& state) {
    RunningServer* many = ManyPlayers();
    if (!many) return state.SkipWithError("no players seeded");
    RunningServer& server = *many;
    // Logging in happens before the loop, so the timing covers the connection and the read alone.
    const std::string ticket = Login(server.Port(), "p0");
    const nlohmann::json body{{"StatisticName", kAllTime}, {"StartPosition", 0}, {"MaxResultsCount", 100}};
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post("/Client/GetLeaderboard", {{"X-Session-Ticket", ticket}}, body.dump(), "application/json");
        if (!answer || answer->status != 200) state.SkipWithError("the read failed");
    }
}
BENCHMARK(BoardOf100AmongMany)->Unit(benchmark::kMillisecond);

// The 5 around a player among 100,000, through HTTP: one in the middle, the last, and one with
// no value (it stands below all of them).
void AroundOf5AmongMany(benchmark::State& state) {
    RunningServer* many = ManyPlayers();
    if (!many) return state.SkipWithError("no players seeded");
    RunningServer& server = *many;
    // 50,000 gives "p50000", 99,999 gives the last player, and 100,000 gives "newcomer", whose
    // account is created at login without a value.
    const std::string customId = state.range(0) < kManyPlayers ? "p" + std::to_string(state.range(0)) : "newcomer";
    const std::string ticket = Login(server.Port(), customId);
    const nlohmann::json body{{"StatisticName", kAllTime}, {"MaxResultsCount", 5}};
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post("/Client/GetLeaderboardAroundPlayer", {{"X-Session-Ticket", ticket}}, body.dump(),
                                  "application/json");
        if (!answer || answer->status != 200) state.SkipWithError("the read failed");
    }
}
BENCHMARK(AroundOf5AmongMany)->ArgName("rank")->Arg(50'000)->Arg(kManyPlayers - 1)->Arg(kManyPlayers)->Unit(benchmark::kMillisecond);

// The same two reads on the store alone, without HTTP.
void StoreReadsAmongMany(benchmark::State& state) {
    RunningServer* many = ManyPlayers();
    if (!many) return state.SkipWithError("no players seeded");
    RunningServer& server = *many;
    for (auto _ : state) {
        // The store takes the player id ("player50000"), whereas the HTTP benchmarks log in with
        // the custom id ("p50000").
        const auto board = state.range(0) == 0
                               ? server.Store().GetLeaderboard(kAllTime, 0, 100)
                               : server.Store().GetLeaderboardAround("player50000", kAllTime, 5, std::nullopt);
        if (!board.status.Ok()) state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(board.value.entries.data());
    }
}
BENCHMARK(StoreReadsAmongMany)->ArgName("around")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Sends a rising value for one account, on a server of its own so that the shared seeded board
// stays unchanged.
void StatisticUpdate(benchmark::State& state) {
    RunningServer server;
    const std::string ticket = Login(server.Port(), "bench");
    if (ticket.empty()) {
        state.SkipWithError("no login");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        // The extra braces make an array holding one object: {"Statistics": [{"StatisticName":
        // "QuilRunnerGlobal", "Value": 1}]} on the first pass.
        const nlohmann::json body{{"Statistics", {{{"StatisticName", kAllTime}, {"Value", ++value}}}}};
        auto result = client.Post("/Client/UpdatePlayerStatistics", {{"X-Session-Ticket", ticket}}, body.dump(),
                                  "application/json");
        if (!result || result->status != 200) state.SkipWithError("the update failed");
    }
}
BENCHMARK(StatisticUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
