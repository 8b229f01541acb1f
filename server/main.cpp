// quil-vantor-server: quil-vantor-server --port P --db FILE [--offers FILE] [--stats FILE] [--host H]
// Port 0 takes a free port; the port taken is printed as "listening on <host>:<port>".

#include "server/GameServer.h"

#include "engine/core/Log.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Parses "--name value" pairs; false on anything else.
bool ParseArguments(int argc, char** argv, std::map<std::string, std::string>& values) {
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) return false;
        values[name.substr(2)] = argv[i + 1];
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: quil-vantor-server --port P --db FILE [--offers FILE] [--stats FILE] [--host HOST]\n");
    return 2;
}

// The server a SIGINT or SIGTERM stops. Stop() only stores atomics and shuts a socket down, all
// of which a signal handler may do, whichever thread the signal lands on.
std::atomic<qv::server::GameServer*> serving = nullptr;

void StopServing(int) {
    if (qv::server::GameServer* server = serving.load()) server->Stop();
}

void StopOnSignal(qv::server::GameServer& server) {
    serving = &server;
    struct sigaction action {};
    action.sa_handler = StopServing;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> values;
    if (!ParseArguments(argc, argv, values) || !values.contains("port") || !values.contains("db")) return Usage();
    for (const auto& [name, value] : values) {
        if (name != "port" && name != "db" && name != "offers" && name != "stats" && name != "host") return Usage();
    }
    qv::server::GameServer::Options options;
    char* end = nullptr;
    const long port = std::strtol(values["port"].c_str(), &end, 10);
    if (*end != '\0' || port < 0 || port > 65535) return Usage();
    options.port = static_cast<int>(port);
    options.database = values["db"];
    if (values.contains("host")) options.host = values["host"];
    if (values.contains("offers")) options.offers = values["offers"];
    options.statistics = values.contains("stats") ? values["stats"] : std::string(QV_SOURCE_DIR "/assets/backend/statistics.json");

    std::string why;
    auto server = qv::server::GameServer::Create(options, why);
    if (!server) {
        std::fprintf(stderr, "quil-vantor-server: %s\n", why.c_str());
        return 1;
    }
    std::printf("listening on %s:%d\n", options.host.c_str(), server->Port());
    std::fflush(stdout);
    StopOnSignal(*server);
    const bool served = server->Run();
    serving = nullptr;
    engine::log::Info("stopped");
    return served ? 0 : 1;
}
