/*
 * Writes the statistics table the server reads, creates the server on a port the system picks, and
 * runs it on a second thread until destruction.
 */
#include "tests/server/ServerStand.h"

namespace qv::test {

ServerStand::ServerStand(const std::filesystem::path& databaseFolder) {
    WriteFile(folder / "statistics.json", R"({"statistics": [{"name": "QuilRunner", "reset": "month"},
                                             {"name": "QuilRunnerGlobal", "reset": "never"}]})");
    server = server::GameServer::Create({.host = "127.0.0.1", .port = 0, .database = (databaseFolder.empty() ? folder.Path() : databaseFolder) / "server.sqlite",
                                         .offers = std::nullopt, .statistics = folder / "statistics.json"},
                                        why);
    if (server) thread = std::thread([this] { server->Run(); });
}

ServerStand::~ServerStand() {
    // Stop comes before join, because the thread stays in Run until the server stops.
    if (server) server->Stop();
    if (thread.joinable()) thread.join();
}

}  // namespace qv::test
