/*
 * Builds the box's world shape afresh from the current transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/World.h"

#include <glm/common.hpp>

namespace engine {

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    // The abs keeps half sizes positive under mirroring: size 1 at scale -2 gives 1.
    WorldShape shape = WorldShape::Box(t.TransformPoint(center), glm::abs(t.lossyScale() * size) * 0.5f);
    shape.axes = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0), rotation * glm::vec3(0, 0, 1)};
    return shape;
}

}  // namespace engine
