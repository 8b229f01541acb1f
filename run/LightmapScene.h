#pragma once
// The scene's one lightmap entry: installed as the whole lightmap set when the object is
// created, together with one instance of `cube` (at the template's own place, no parent).

#include "engine/core/World.h"

#include <string>

namespace qv {

class LightmapScene final : public engine::ComponentOf<LightmapScene> {
public:
    std::string _lightmapColor;  // texture asset names; empty: none
    std::string _lightmapDir;
    std::string _shadowMask;
    engine::Ref<engine::GameObject> cube;

    void DeclareRefs(engine::RefVisitor& v) override { v(cube); }

    void Awake() override;
};

}  // namespace qv
