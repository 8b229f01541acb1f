#pragma once
// The result page of a ranked run. For now its opening does what the run and the season reward
// rely on (the pit car ends; the season of this ranked run is stored under
// "GetRankRewardVersion") and counts the calls; the milestone display comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class ForestOverManager final : public engine::ComponentOf<ForestOverManager> {
public:
    void CallStart();
    int calls = 0;
};

}  // namespace qv
