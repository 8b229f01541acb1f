// The score server under a bounded burst on loopback: 200 clients post 20 scores each while 50
// connections are held open without a word, as kept-alive connections of the game's web client
// can be. Every post must be stored and answered within a second, and every best must show.

#include "tests/server/ServerStand.h"
#include "tests/support/TmpfsMount.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

constexpr int kClients = 200;
constexpr int kPostsEach = 20;
constexpr int kIdleConnections = 50;
constexpr int kCountries = 4;  // boards answer at most 100 lines: 50 clients per country board

// A connection to the server that sends nothing until it is closed.
class SilentConnection final {
public:
    explicit SilentConnection(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~SilentConnection() {
        if (fd >= 0) close(fd);
    }
    SilentConnection(const SilentConnection&) = delete;
    SilentConnection& operator=(const SilentConnection&) = delete;

    int fd = -1;
    bool connected = false;
};

struct ClientOutcome {
    int done = 0;
    int best = 0;
    std::chrono::steady_clock::duration slowest{};
};

ClientOutcome PostScores(int port, int client) {
    ClientOutcome outcome;
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);  // as the game's client does; the server still closes after each answer
    for (int post = 0; post < kPostsEach; ++post) {
        const int score = (client * 7919 + post * 104'729) % 100'000;
        outcome.best = std::max(outcome.best, score);
        const httplib::Params form{{"table", "useQuilVantor"}, {"idUser", "device-" + std::to_string(client)},
                                   {"name", "runner-" + std::to_string(client)}, {"avatar", "Null"},
                                   {"score", std::to_string(score)}, {"country", "C" + std::to_string(client % kCountries)},
                                   {"win", "1"}, {"lose", "0"}, {"fail", "0"}};
        const auto start = std::chrono::steady_clock::now();
        const auto answer = http.Post("/PostScoreQV.php", form);
        outcome.slowest = std::max(outcome.slowest, std::chrono::steady_clock::now() - start);
        if (answer && answer->body == "Done") ++outcome.done;
    }
    return outcome;
}

std::set<std::string> Lines(const std::string& body) {
    std::set<std::string> lines;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

TEST(ServerLoad, TwoHundredClientsPostWhileFiftySilentConnectionsStayOpen) {
    // In memory where it can be mounted: the bound is on the server's handling of the burst, not
    // on how long the shared machine's disk takes to flush (bench/server_requests measures on disk).
    TmpfsMount memory(32 * 1024 * 1024);
    ServerStand stand(memory.Mounted() ? memory.Path() : std::filesystem::path());
    ASSERT_TRUE(stand.Started()) << stand.Why();
    std::vector<std::unique_ptr<SilentConnection>> silent;
    for (int i = 0; i < kIdleConnections; ++i) {
        silent.push_back(std::make_unique<SilentConnection>(stand.Port()));
        ASSERT_TRUE(silent.back()->connected);
    }

    std::vector<ClientOutcome> outcomes(kClients);
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] { outcomes[static_cast<std::size_t>(client)] = PostScores(stand.Port(), client); });
    }
    for (auto& thread : clients) thread.join();

    auto slowest = std::chrono::steady_clock::duration::zero();
    for (int client = 0; client < kClients; ++client) {
        const auto& outcome = outcomes[static_cast<std::size_t>(client)];
        EXPECT_EQ(outcome.done, kPostsEach) << "client " << client;
        slowest = std::max(slowest, outcome.slowest);
    }
    RecordProperty("slowest_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    RecordProperty("database_in_memory", memory.Mounted() ? "yes" : "no");
    EXPECT_LT(slowest, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";

    httplib::Client reader("127.0.0.1", stand.Port());
    for (int country = 0; country < kCountries; ++country) {
        const auto board = reader.Post("/GetScoreCountryQV.php", httplib::Params{{"table", "useQuilVantor"}, {"limit", "100"},
                                                                                 {"country", "C" + std::to_string(country)}});
        ASSERT_TRUE(board);
        const auto lines = Lines(board->body);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(kClients / kCountries));
        for (int client = country; client < kClients; client += kCountries) {
            const std::string line = "runner-" + std::to_string(client) + ";Null;" +
                                     std::to_string(outcomes[static_cast<std::size_t>(client)].best);
            EXPECT_TRUE(lines.contains(line)) << line;
        }
    }
    const auto wins = reader.Post("/GetDataMultiplayerQV.php", httplib::Params{{"table", "useQuilVantor"}, {"limit", "1"}});
    ASSERT_TRUE(wins);
    // Every post added one win, so all stand level and the first row posted leads, with its best.
    const std::string& top = wins->body;
    const auto nameEnd = top.find(';');
    ASSERT_NE(nameEnd, std::string::npos) << top;
    ASSERT_TRUE(top.starts_with("runner-")) << top;
    const int leader = std::stoi(top.substr(7, nameEnd - 7));
    EXPECT_EQ(top, "runner-" + std::to_string(leader) + ";Null;" +
                       std::to_string(outcomes[static_cast<std::size_t>(leader)].best) + "\n");
}

}  // namespace
}  // namespace qv::test
