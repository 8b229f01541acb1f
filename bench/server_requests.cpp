// quil-vantor-server under load: score posts, board reads and statistic updates through HTTP
// against the server library in this process (127.0.0.1, a free port, a fresh database).

#include "server/GameServer.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>

namespace {

class RunningServer final {
public:
    RunningServer() {
        qv::test::WriteFile(folder / "statistics.json",
                            R"({"statistics": [{"name": "QuilRunnerGlobal", "reset": "never"}]})");
        std::string why;
        server = qv::server::GameServer::Create({.host = "127.0.0.1", .port = 0, .database = folder / "bench.sqlite",
                                                 .offers = std::nullopt, .statistics = folder / "statistics.json",
                                                 .clock = nullptr},
                                                why);
        if (server) thread = std::thread([this] { server->Run(); });
    }
    ~RunningServer() {
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
    }
    int Port() const { return server ? server->Port() : 0; }

private:
    qv::test::TempFolder folder;
    std::unique_ptr<qv::server::GameServer> server;
    std::thread thread;
};

void ScorePost(benchmark::State& state) {
    RunningServer server;
    int player = 0;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        const httplib::Params form{{"table", "useQuilVantor"}, {"idUser", "device-" + std::to_string(player++ % 1000)},
                                   {"name", "Runner"}, {"avatar", "Null"}, {"score", std::to_string(player)},
                                   {"country", "US"}, {"win", "1"}, {"lose", "0"}, {"fail", "0"}};
        auto answer = client.Post("/PostScoreQV.php", form);
        if (!answer || answer->body != "Done") state.SkipWithError("the post failed");
    }
}
BENCHMARK(ScorePost)->Unit(benchmark::kMillisecond);

void WorldBoard(benchmark::State& state) {
    RunningServer server;
    for (int i = 0; i < 1000; ++i) {
        httplib::Client client("127.0.0.1", server.Port());
        client.Post("/PostScoreQV.php", httplib::Params{{"table", "useQuilVantor"}, {"idUser", "d" + std::to_string(i)},
                                                        {"name", "R"}, {"avatar", "Null"}, {"score", std::to_string(i)},
                                                        {"country", "US"}, {"win", "0"}, {"lose", "0"}, {"fail", "0"}});
    }
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post("/GetScoreQV.php", httplib::Params{{"table", "useQuilVantor"}, {"limit", "30"}});
        if (!answer || answer->status != 200) state.SkipWithError("the read failed");
    }
}
BENCHMARK(WorldBoard)->Unit(benchmark::kMillisecond);

void StatisticUpdate(benchmark::State& state) {
    RunningServer server;
    httplib::Client login("127.0.0.1", server.Port());
    auto answer = login.Post("/Client/LoginWithCustomID", R"({"CustomId": "bench", "CreateAccount": true})",
                             "application/json");
    if (!answer) {
        state.SkipWithError("no login");
        return;
    }
    const std::string ticket = nlohmann::json::parse(answer->body)["data"]["SessionTicket"];
    int value = 0;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        const nlohmann::json body{{"Statistics", {{{"StatisticName", "QuilRunnerGlobal"}, {"Value", ++value}}}}};
        auto result = client.Post("/Client/UpdatePlayerStatistics", {{"X-Session-Ticket", ticket}}, body.dump(),
                                  "application/json");
        if (!result || result->status != 200) state.SkipWithError("the update failed");
    }
}
BENCHMARK(StatisticUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
