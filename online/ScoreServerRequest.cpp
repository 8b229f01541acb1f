/*
 * Sends forms to the score server and decodes its plain text answers. The field builders gather
 * the score, the player and the country from the shared Modules state and the saved data, and Run
 * posts them as a coroutine that leaves the raw text in a string shared with the caller. That text
 * then goes to AcceptPost after a score post or to BoardLines after a board request, and ScoreOf
 * turns a single field into a number.
 */
#include "online/ScoreServerRequest.h"

#include "online/GetCountryPlayer.h"
#include "state/GameHost.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace qv {

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
engine::Routine ScoreServerRequest::Run(std::string url, Fields fields, std::shared_ptr<std::string> answer) {
    engine::WebClient* web = GameHost::Web();
    if (url.empty() || !web) {
        engine::log::InfoOnce(url.empty() ? "score server: not configured (no \"scoreServer.baseAddress\"); nothing is sent"
                                          : "score server: no web client is bound; nothing is sent");
        // Waiting a frame keeps this path asynchronous too, so the caller never gets its answer
        // inside the starting call. The cleared text reads as "no board" in BoardLines.
        co_await engine::NextFrame();
        answer->clear();
        co_return;
    }
    const std::shared_ptr<engine::WebRequest> request = web->PostForm(url, fields);
    // Polled at the game's pace for the first seconds, then waited for without a limit of its
    // own: the web client's time-out ends a request that hangs.
    for (float elapsed = 0.0f; !request->IsDone() && elapsed < Modules::maxTime; elapsed += Modules::requestTime) {
        co_await engine::Seconds(Modules::requestTime);
    }
    co_await request;
    *answer = request->Text();
}

std::string ScoreServerRequest::CountryField() {
    const std::string code = SaveLoadData::LoadData(GetCountryPlayer::nameVarCodeCountry, true);
    return code.empty() ? "Null" : code;
}

// So 2.5 gives "2" and 3.5 gives "4".
std::string ScoreServerRequest::WholeScore(const float score) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(score))));
}

ScoreServerRequest::Fields ScoreServerRequest::PostFields() {
    return {
        {"table", kTable},
        {"idUser", GameHost::DeviceId()},
        {"name", Modules::fbName},
        {"avatar", Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar},
        {"score", WholeScore(Modules::totalScore)},
        {"country", CountryField()},
        {"win", std::to_string(Modules::winNow)},
        {"lose", std::to_string(Modules::loseNow)},
        {"fail", std::to_string(Modules::failNow)},
    };
}

ScoreServerRequest::Fields ScoreServerRequest::WorldBoardFields() { return {{"table", kTable}, {"limit", kBoardLimit}}; }

ScoreServerRequest::Fields ScoreServerRequest::CountryBoardFields() {
    return {{"table", kTable}, {"limit", kBoardLimit}, {"country", CountryField()}};
}

ScoreServerRequest::Fields ScoreServerRequest::MultiplayerBoardFields() {
    return {{"table", kTable}, {"limit", kBoardLimit}};
}

bool ScoreServerRequest::CanPost() { return GameHost::DeviceId() != kNoDevice; }

bool ScoreServerRequest::AcceptPost(const std::string& answer) {
    // On any other answer the three counters stay, so the next PostFields sends them again.
    if (answer != kAccepted) return false;
    Modules::winNow = 0;
    Modules::loseNow = 0;
    Modules::failNow = 0;
    return true;
}

// Splits lines at '\n' and fields at ';'. "a;1\n\nb;;2" gives {a, 1} and {b, "", 2}: blank lines
// are dropped, empty fields kept so that positions hold.
std::optional<std::vector<ScoreServerRequest::BoardLine>> ScoreServerRequest::BoardLines(const std::string& answer) {
    if (answer.empty() || answer == kNoBoard) return std::nullopt;
    std::vector<BoardLine> lines;
    std::size_t begin = 0;
    while (begin <= answer.size()) {
        std::size_t end = answer.find('\n', begin);
        if (end == std::string::npos) end = answer.size();
        if (end > begin) {
            BoardLine fields;
            std::size_t from = begin;
            while (true) {
                const std::size_t semicolon = answer.find(';', from);
                // A semicolon at or past end belongs to a later line, so the rest of this line is
                // its last field.
                if (semicolon == std::string::npos || semicolon >= end) {
                    fields.push_back(answer.substr(from, end - from));
                    break;
                }
                fields.push_back(answer.substr(from, semicolon - from));
                from = semicolon + 1;
            }
            lines.push_back(std::move(fields));
        }
        begin = end + 1;
    }
    return lines;
}

std::optional<long long> ScoreServerRequest::ScoreOf(const std::string& field) {
    const char* first = field.data();
    const char* last = field.data() + field.size();
    if (first != last && *first == '+') ++first;  // from_chars takes "-" only
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole field must be a number in range: "+12" gives 12, while "12a", "+" and an empty
    // field give nullopt.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace qv
