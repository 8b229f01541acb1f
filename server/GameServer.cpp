/*
 * Builds the HTTP server step by step: statistics file, store, score table, commit queue, routes,
 * port; the first step that fails returns null with `why` filled. The JSON routes and the score
 * scripts reach the store through one shared CommitQueue, while the offer scripts answer from the
 * OfferBook without it. Run blocks in the library's accept loop, and Stop, usually from another
 * thread, ends it by shutting down the listening socket. The two meet only in the atomics
 * listenSocket and stopRequested.
 */
#include "server/GameServer.h"

#include "clients/backend/SqlStatement.h"

#include "engine/core/Log.h"

#include <sys/socket.h>

#include <algorithm>

namespace qv::server {
namespace {

ScoreBoard::Form FormOf(const httplib::Request& request) {
    ScoreBoard::Form form;
    for (const auto& [name, value] : request.params) form.emplace(name, value);
    return form;
}

void Reply(httplib::Response& response, const ScoreBoard::Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "text/plain; charset=utf-8");
}

}  // namespace

std::unique_ptr<GameServer> GameServer::Create(const Options& options, std::string& why) {
    std::string statisticsWhy;
    auto statistics = clients::BackendStatistics::Load(options.statistics, statisticsWhy);
    if (!statistics) {
        why = "the statistics file " + options.statistics.string() + " " + statisticsWhy;
        return nullptr;
    }
    // The constructor is private, hence no make_unique. Each failure return below destroys this
    // object with whatever it has opened so far.
    std::unique_ptr<GameServer> server(new GameServer(options));
    // The store keeps a pointer to the clock, so a clock passed in the options has to outlive the
    // server.
    clients::BackendStore::Options storeOptions{
        .file = options.database,
        .statistics = std::move(*statistics),
        .utcNowMs = [clock = &server->clock] { return clock->UtcNowMs(); },
    };
    server->store = clients::BackendStore::Open(std::move(storeOptions), clients::BackendStore::OnDamage::Refuse, why);
    if (!server->store) {
        why = "the database " + options.database.string() + " cannot be used: " + why;
        return nullptr;
    }
    try {
        server->scores = std::make_unique<ScoreBoard>(*server->store);
    } catch (const clients::SqlError& error) {
        why = std::string("the database's score table cannot be made: ") + error.what();
        return nullptr;
    }
    server->commits = std::make_unique<CommitQueue>(*server->store);
    server->routes = std::make_unique<BackendRoutes>(*server->store, *server->commits);
    // Handlers are in place before the port is bound, so no connection meets a missing route.
    server->routes->Register(server->http);
    server->RegisterScripts();
    if (!server->Bind(options.host, options.port, why)) return nullptr;
    if (options.host != "127.0.0.1" && options.host != "localhost" && options.host != "::1") {
        engine::log::Warn("serving on {}: tickets and scores travel unencrypted over plain HTTP", options.host);
    }
    return server;
}

// `clock` is declared before `offers` and so is ready when `offers` takes it; keep that order.
GameServer::GameServer(const Options& options)
    : clock(options.clock ? *options.clock : ownClock), offers(options.offers, clock) {
    // The library takes ownership of the queue it is handed.
    http.new_task_queue = [workers = static_cast<std::size_t>(std::max(1, options.workers))] {
        return std::make_unique<httplib::ThreadPool>(workers).release();
    };
    http.set_keep_alive_max_count(1);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    // Up to 1 MiB is read in, so a backend body just over its own 64 KiB limit still gets that
    // route's JSON error.
    http.set_payload_max_length(1024 * 1024);
    // Runs while the library creates its listening socket, replacing its default options, and
    // notes the descriptor that Bind and Stop use.
    http.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = socket;
    });
}

GameServer::~GameServer() { Stop(); }

bool GameServer::Bind(const std::string& host, int wanted, std::string& why) {
    port = wanted == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, wanted) ? wanted : -1);
    if (port <= 0) {
        why = "cannot listen on " + host + ":" + std::to_string(wanted);
        return false;
    }
    // The library listens with a backlog of 5; a burst of players needs the system's full one.
    if (listenSocket >= 0) listen(listenSocket, SOMAXCONN);
    return true;
}

void GameServer::RegisterScripts() {
    const auto score = [this](const char* path, auto serve) {
        http.Post(path, [this, serve](const httplib::Request& request, httplib::Response& response) {
            const ScoreBoard::Form form = FormOf(request);
            ScoreBoard::Answer answer;
            const bool stored = commits->Run([&] { answer = serve(form); });
            Reply(response, stored ? answer : ScoreBoard::Answer{500, "failed"});
        });
    };
    score("/PostScoreQV.php", [this](const ScoreBoard::Form& form) { return scores->Post(form); });
    score("/GetScoreQV.php", [this](const ScoreBoard::Form& form) { return scores->Read(ScoreBoard::Board::World, form); });
    score("/GetScoreCountryQV.php",
          [this](const ScoreBoard::Form& form) { return scores->Read(ScoreBoard::Board::Country, form); });
    score("/GetDataMultiplayerQV.php",
          [this](const ScoreBoard::Form& form) { return scores->Read(ScoreBoard::Board::Multiplayer, form); });
    const auto offer = [this](const char* path, const char* table, OfferBook::Kind kind) {
        http.Post(path, [this, table, kind](const httplib::Request& request, httplib::Response& response) {
            if (request.get_param_value("table") != table) {
                return Reply(response, {400, "unknown table"});
            }
            Reply(response, {200, offers.Answer(kind)});
        });
    };
    offer("/GetMissions.php", "MissionsTazor", OfferBook::Kind::Mission);
    offer("/GetChallenge.php", "ChallengeTazor", OfferBook::Kind::Challenge);
}

bool GameServer::Run() {
    const bool served = http.listen_after_bind();
    // Once the socket is closed its number can be reused, and a later Stop, such as the
    // destructor's, would shut down an unrelated descriptor.
    listenSocket = -1;  // closed by the library on its way out
    // Stop can make the accept loop end as a failure; the flag turns that into a normal end.
    return served || stopRequested;
}

// The library's own stop is lost when it comes before its accept loop has started; shutting the
// listening socket down ends the loop whenever it starts, and leaves closing it to the library.
void GameServer::Stop() {
    // Set before the shutdown, so Run sees it when the loop wakes. The exchange lets only one
    // caller shut the socket down; a second Stop finds -1.
    stopRequested = true;
    if (const int socket = listenSocket.exchange(-1); socket >= 0) shutdown(socket, SHUT_RDWR);
}

}  // namespace qv::server
