#pragma once
// The score server's protocol: HTTP form posts to its scripts, answered in plain text, and the
// one transport every request uses. Fields go in the order given; "table" is always
// "useQuilVantor". A post of the player's row is accepted only by the exact answer "Done"; a
// board answer is lines of "name;avatar address;score" in the server's order ("null" or nothing
// for no board).
//
// The transport polls every `Modules.requestTime` (0.1 s of game time) for at most
// `Modules.maxTime` (10 s), then waits for the request however long it takes (the web client's
// time-out ends it at the latest); it does not look at errors: a failed request answers "". With
// no score-server address (the built-in setting), nothing is sent: the answer is "" in the next
// frame, and that the server is not configured is logged once.
//
//     auto answer = std::make_shared<std::string>();
//     co_await ScoreServerRequest::Run(Modules::linkPost, ScoreServerRequest::PostFields(), answer);

#include "engine/core/Routine.h"
#include "engine/web/WebClient.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class ScoreServerRequest final {
public:
    using Fields = std::vector<engine::FormField>;
    using BoardLine = std::vector<std::string>;  // the line's fields, split at ";"

    static constexpr const char* kTable = "useQuilVantor";
    static constexpr const char* kBoardLimit = "30";
    static constexpr const char* kAccepted = "Done";
    static constexpr const char* kNoBoard = "null";
    static constexpr const char* kNoDevice = "Null";

    ScoreServerRequest() = delete;

    // The transport: the answer body lands in `*answer` when the routine ends.
    static engine::Routine Run(std::string url, Fields fields, std::shared_ptr<std::string> answer);

    // The player's row, "PostScoreQV.php".
    static Fields PostFields();
    // The world board ("GetScoreQV.php"), the country board of the stored code
    // ("GetScoreCountryQV.php") and the multiplayer board ("GetDataMultiplayerQV.php").
    static Fields WorldBoardFields();
    static Fields CountryBoardFields();
    static Fields MultiplayerBoardFields();

    // Whether the device can post its row at all (its id is not "Null").
    static bool CanPost();
    // The answer accepted a post: the race tallies start again from 0.
    static bool AcceptPost(const std::string& answer);
    // The lines of a board answer (empty lines skipped); none for "null" or an empty answer.
    static std::optional<std::vector<BoardLine>> BoardLines(const std::string& answer);
    // A score field read as a decimal integer (an optional sign, then digits only); none otherwise.
    static std::optional<long long> ScoreOf(const std::string& field);

    // The stored country code, "Null" when none is stored.
    static std::string CountryField();
    // A score as the server keeps it: rounded to a whole number, halves to even.
    static std::string WholeScore(float score);
};

}  // namespace qv
