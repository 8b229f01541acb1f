#pragma once
// Thins the distance fog and fades the city backdrop while the hero rises in the balloon. The
// component is enabled at the balloon's take-off; the landing and the game reset call ResetValue
// and disable it. Distances are world units from the camera.

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace qv {

class ChangeHeightFog final : public engine::ComponentOf<ChangeHeightFog> {
public:
    float maxHeight = 50.0f;                 // hero height at which fog and backdrop are fully thinned
    glm::vec2 fogOrigin{70.0f, 130.0f};      // fog start and end on the ground
    glm::vec2 fogMinValue{0.0f, 30.0f};      // the least fog start and end
    std::shared_ptr<engine::Material> matBGFakeCity;
    glm::vec4 colorOrigin{1.0f, 1.0f, 1.0f, 1.0f};

    // The ground values: fog from fogOrigin, the backdrop in colorOrigin.
    void ResetValue();

    void FixedUpdate() override;

private:
    void ApplyHeight(float height);
};

}  // namespace qv
