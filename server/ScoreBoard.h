#pragma once
// The score server's rows, one per player ("idUser", stored only as its SHA-256 hash), in the
// backend's database file: the post keeps the best score and adds the race tallies; the boards
// answer lines "name;avatar;score" with ";", "%", CR and LF percent-escaped, so that every line
// has exactly three fields. The multiplayer board is ranked by race wins and its third field is
// the wins; a device whose backend account is banned stands on no board.

#include "clients/backend/BackendStore.h"

#include <map>
#include <string>

namespace qv::server {

class ScoreBoard final {
public:
    enum class Board { World, Country, Multiplayer };
    using Form = std::multimap<std::string, std::string>;

    struct Answer {
        int status = 200;
        std::string body;
    };

    explicit ScoreBoard(clients::BackendStore& store);

    // "PostScoreQV.php": "Done", or a 400 answer (nothing stored) for a bad field.
    Answer Post(const Form& form);
    // The board scripts: lines, "null" for an empty board, or a 400 answer.
    Answer Read(Board board, const Form& form);

    // One board line's field with its separators escaped.
    static std::string Escape(const std::string& field);

private:
    clients::BackendStore& store;
};

}  // namespace qv::server
