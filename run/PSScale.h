#pragma once
// Authoring helper: scales every particle system on the object and below it to psScaleFloat in
// its own space. Nothing in the game calls it.

#include "engine/core/World.h"

namespace qv {

class PSScale final : public engine::ComponentOf<PSScale> {
public:
    float psScaleFloat = 2.0f;

    void Test();
};

}  // namespace qv
