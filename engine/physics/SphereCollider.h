#pragma once
// A sphere: `radius` in the object's local units (0.5 by default), centred at `center`. An
// unevenly scaled object keeps a round sphere, scaled by its largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    WorldShape worldShape() const override;
};

}  // namespace engine
