#pragma once
// Points the speed-line particles along the screen's shape: the object's world rotation is
// (0, y, 0) with y = clamp(-120 - numChange + numChange * aspect * 1.6666666, -135, -110) degrees,
// aspect being the screen's width over its height (a 9:16 portrait screen gives about -120.9).

#include "engine/core/World.h"

namespace qv {

class RotateParticleSpeed final : public engine::ComponentOf<RotateParticleSpeed> {
public:
    float numChange = 15.0f;

    // The y angle for a screen of `aspect` (width / height).
    float AngleFor(float aspect) const;

    void Update() override;
};

}  // namespace qv
