#pragma once
// On any model: when it starts, one copy of objectCheck becomes its child.

#include "engine/core/World.h"

namespace qv {

class AddChangeMesh final : public engine::ComponentOf<AddChangeMesh> {
public:
    engine::Ref<engine::GameObject> objectCheck;

    void DeclareRefs(engine::RefVisitor& v) override { v(objectCheck); }

protected:
    void Start() override;
};

}  // namespace qv
