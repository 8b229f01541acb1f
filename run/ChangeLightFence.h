#pragma once
// A traffic light's lamp: red, then green, then yellow (when it has a yellow material), then red
// again, each phase lasting its own random time between timeChange.x and timeChange.y seconds.

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec2.hpp>

#include <memory>

namespace qv {

class ChangeLightFence final : public engine::ComponentOf<ChangeLightFence> {
public:
    std::shared_ptr<engine::Material> lightRed;
    std::shared_ptr<engine::Material> lightGreen;
    std::shared_ptr<engine::Material> lightYellow;  // optional
    glm::vec2 timeChange{5.0f, 10.0f};               // seconds
    bool lightRedNow = true;
    bool lightYellowNow = false;                     // yellow shown since the last green
    engine::Ref<engine::MeshRenderer> myMesh;

    void DeclareRefs(engine::RefVisitor& v) override { v(myMesh); }

    void Start() override;
    void UpdateNewLight();

private:
    void ScheduleNextChange();
    void Show(const std::shared_ptr<engine::Material>& material);
};

}  // namespace qv
