#pragma once
// The result page of a normal run. For now its opening does what the run relies on (the pit car
// ends, the main-road curve and the lose sound) and counts the calls; the page's texts and
// buttons come with its subsystem.

#include "engine/core/World.h"

namespace qv {

class GameOverManager final : public engine::ComponentOf<GameOverManager> {
public:
    void Init();
    int calls = 0;
};

}  // namespace qv
