/*
 * Fills the opponent lists in Modules with two routines joined by a flag. CallStart clears the old
 * load and starts PostScore beside the timed check PostScoreWorld, which polls `statusPost` and
 * starts GetScoreCountry once it is true. A refused post leaves the flag false, so the check keeps
 * rescheduling itself until the next CallStart.
 */
#include "online/LoadListEnemy.h"

#include "online/ScoreServerRequest.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <memory>

namespace qv {

void LoadListEnemy::CallStart() {
    ++calls;
    // Cancelling comes before the lists are cleared, so no leftover routine can append to the new
    // load's lists.
    CancelInvoke();
    StopAllRoutines();
    statusPost = false;
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
    if (Modules::countryEnemy != 1) {
        engine::log::InfoOnce("opponents: the friends' scores need the social network, which is not available here");
        return;
    }
    StartRoutine(PostScore());
    Invoke(&LoadListEnemy::PostScoreWorld, 0.0f);
}

engine::Routine LoadListEnemy::PostScore() {
    if (!ScoreServerRequest::CanPost()) {
        // When no post can be made the flag is still set, because the board is read only after it.
        statusPost = true;
        co_return;
    }
    auto answer = std::make_shared<std::string>();
    co_await ScoreServerRequest::Run(Modules::linkPost, ScoreServerRequest::PostFields(), answer);
    if (ScoreServerRequest::AcceptPost(*answer)) statusPost = true;
}

void LoadListEnemy::PostScoreWorld() {
    if (statusPost) {
        StartRoutine(GetScoreCountry());
        return;
    }
    Invoke(&LoadListEnemy::PostScoreWorld, kRetrySeconds);
}

engine::Routine LoadListEnemy::GetScoreCountry() {
    auto answer = std::make_shared<std::string>();
    co_await ScoreServerRequest::Run(Modules::linkGetCountry, ScoreServerRequest::CountryBoardFields(), answer);
    const auto lines = ScoreServerRequest::BoardLines(*answer);
    if (!lines) co_return;
    for (const ScoreServerRequest::BoardLine& line : *lines) {
        const std::optional<long long> score = line.size() >= 3 ? ScoreServerRequest::ScoreOf(line[2]) : std::nullopt;
        // A line the loader cannot read ends the list; what came before it stays.
        if (!score) break;
        // With a best of 500, a row of 499 is skipped and one of 500 is kept.
        if (Modules::totalScore > static_cast<float>(*score)) continue;
        Modules::fbNameEnemy.push_back(line[0]);
        Modules::fbHighScore.push_back(static_cast<float>(*score));
        Modules::fbAvatarEnemy.push_back(line[1]);
    }
}

}  // namespace qv
