#pragma once
// quil-vantor-server's library serving on 127.0.0.1 at a free port, on a thread of its own, with
// a fresh database and the game's two statistics, for the tests that talk to it as clients do.

#include "server/GameServer.h"

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace qv::test {

class ServerStand final {
public:
    // The database goes in `databaseFolder`, or in a temporary folder of its own when empty.
    explicit ServerStand(const std::filesystem::path& databaseFolder = {});
    ~ServerStand();
    ServerStand(const ServerStand&) = delete;
    ServerStand& operator=(const ServerStand&) = delete;

    bool Started() const { return server != nullptr; }
    const std::string& Why() const { return why; }
    int Port() const { return server ? server->Port() : 0; }
    // The server's root, as settings name it.
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }
    server::GameServer& Server() { return *server; }

private:
    TempFolder folder;
    std::string why;
    std::unique_ptr<server::GameServer> server;
    std::thread thread;
};

}  // namespace qv::test
