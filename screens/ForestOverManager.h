#pragma once
// The result page of a ranked run. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class ForestOverManager final : public engine::ComponentOf<ForestOverManager> {
public:
    void CallStart() { ++calls; }
    int calls = 0;
};

}  // namespace qv
