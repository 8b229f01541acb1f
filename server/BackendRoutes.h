#pragma once
// The backend operations as JSON routes "/Client/<Operation>" (see clients/backend/BackendWire.h
// for the protocol). Every route but the login needs a valid ticket in the ticket header
// (else 401 with 1074); a write always lands on the ticket's own player, whatever id it names;
// another player is read through its public keys only. Bad input answers 4xx with 1000 and
// stores nothing.

#include "clients/backend/BackendStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <string>

namespace qv::server {

class BackendRoutes final {
public:
    // `storeLock` is held around every use of `store`.
    BackendRoutes(clients::BackendStore& store, std::mutex& storeLock);

    void Register(httplib::Server& server);

private:
    struct Call {
        const nlohmann::json& body;
        const std::string& player;  // the ticket's player; empty for the login
    };
    using Handler = std::function<std::pair<clients::BackendStatus, nlohmann::json>(const Call&)>;

    void Route(httplib::Server& server, const std::string& operation, bool needsTicket, Handler handler);
    void Serve(const httplib::Request& request, httplib::Response& response, bool needsTicket, const Handler& handler);

    clients::BackendStore& store;
    std::mutex& lock;
};

}  // namespace qv::server
