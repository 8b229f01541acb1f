#pragma once
// The backend operations as JSON routes "/Client/<Operation>" (see clients/backend/BackendWire.h
// for the protocol). Every route but the login needs a valid ticket in the ticket header
// (else 401 with 1074, or 403 with 1002 when its account is banned); a write always lands on the ticket's own player, whatever id it names;
// another player is read through its public keys only. Bad input answers 4xx with 1000 and
// stores nothing.

#include "clients/backend/BackendStore.h"
#include "server/CommitQueue.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace qv::server {

class BackendRoutes final {
public:
    // Every use of `store` runs through `commits`, so each answer comes once its request is stored.
    BackendRoutes(clients::BackendStore& store, CommitQueue& commits);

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
    CommitQueue& commits;
};

}  // namespace qv::server
