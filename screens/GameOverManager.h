#pragma once
// The result page of a normal run. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class GameOverManager final : public engine::ComponentOf<GameOverManager> {
public:
    void Init() { ++calls; }
    int calls = 0;
};

}  // namespace qv
