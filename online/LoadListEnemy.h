#pragma once
// The loader of the race opponents, on the resource holder object (`Modules.listResources`).
// Each game reset starts a new load (CallStart): the opponent lists are emptied, then, from the
// score server's country board (`Modules.countryEnemy` 1), the player's row is posted and, once
// the post is done, the board is read; every row whose score is at least the player's best
// enters the lists in the board's order, so the last entry is the next one to pass. Until the
// post is done a check runs every second; a post that was not accepted is posted again by the
// next load.
//
// A new load ends whatever the one before still had waiting (its checks, its requests' routines),
// so loads never pile up and no board is appended twice. The friends' source (any other
// `countryEnemy`) needs the social network, which this machine does not have: it loads nothing.

#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace qv {

class LoadListEnemy final : public engine::ComponentOf<LoadListEnemy> {
public:
    static constexpr float kRetrySeconds = 1.0f;

    bool statusPost = false;  // this load's score post is done (or was skipped)
    int calls = 0;            // loads started

    void CallStart();
    // The timed check: reads the board once the post is done, else checks again a second later.
    void PostScoreWorld();

private:
    engine::Routine PostScore();
    engine::Routine GetScoreCountry();
};

}  // namespace qv
