#pragma once
// A box: `size` in the object's local units (1 by default, so extents +-0.5), placed, turned
// and scaled by the object's world transform.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    glm::vec3 size{1.0f};

    WorldShape worldShape() const override;
};

}  // namespace engine
