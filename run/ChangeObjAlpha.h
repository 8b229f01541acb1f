#pragma once
// ChangeObjAlpha: a fading curtain placed where the scenery changes. Within 30 units ahead of the
// hero it turns transparent and, while it does, shows the branch's background and sets its
// curved-world shape (the forest in a ranked game, the main road otherwise). Behind the hero it
// takes the colour `c`.

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec4.hpp>

namespace qv {

class ChangeObjAlpha final : public engine::ComponentOf<ChangeObjAlpha> {
public:
    static constexpr float kFadeDistance = 30.0f;

    engine::Ref<engine::MeshRenderer> ps;  // the renderer whose own material colour is faded
    float alpha = 1.0f;
    glm::vec4 c{1.0f, 1.0f, 1.0f, 0.0f};

    void Update() override;

    void DeclareRefs(engine::RefVisitor& v) override { v(ps); }
};

}  // namespace qv
