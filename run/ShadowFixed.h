#pragma once
// The blob shadow under a hero model: each frame a ray from pointRaycast straight down finds the
// ground, and one shadow instance (made from fakeShadow on the first hit, reused after) sits just
// above it. The instance lives under a page root, not under the hero, so whoever destroys the
// hero removes the shadow first (RemoveShadow).

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace qv {

class ShadowFixed final : public engine::ComponentOf<ShadowFixed> {
public:
    static constexpr float kRayLength = 50.0f;    // units below pointRaycast searched for ground
    static constexpr float kAboveGround = 0.1f;   // units between the hit and the shadow

    engine::Ref<engine::GameObject> fakeShadow;   // template of the shadow
    engine::Ref<engine::GameObject> pointRaycast;
    engine::LayerMask colliderAllow;              // the layers that count as ground
    engine::Ref<engine::GameObject> shadowShow;   // the instance, made on first use
    std::optional<engine::RaycastHit> hit;        // the last ground hit

    void DeclareRefs(engine::RefVisitor& v) override { v(fakeShadow, pointRaycast, shadowShow); }

    // Destroys the instance, if there is one.
    void RemoveShadow();
    // Shows or hides the instance, if there is one.
    void SetActiveShadow(bool value);

    void Update() override;

private:
    void PlaceOn(const engine::RaycastHit& ground);
};

}  // namespace qv
