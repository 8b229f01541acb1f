#pragma once
// On a hero model: shows the spare board on the hero exactly while the hero rides none (the
// board bone has no child) and the player owns hoverboards.

#include "engine/core/World.h"

namespace qv {

class CheckUseSkis final : public engine::ComponentOf<CheckUseSkis> {
public:
    engine::Ref<engine::GameObject> boneControllSkis;
    engine::Ref<engine::GameObject> meshShowSkis;

    void DeclareRefs(engine::RefVisitor& v) override { v(boneControllSkis, meshShowSkis); }

protected:
    void FixedUpdate() override;
};

}  // namespace qv
