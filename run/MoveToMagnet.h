#pragma once
// A coin on its way to a magnet. A MagnetController adds it to a revealed coin; when it starts it
// takes the coin out of its segment (the coin keeps its world position and no longer moves with
// the track) and switches the coin's collider off, so the hero's contact leaves it alone. Each
// physics step it turns the coin toward its target and moves it a fixed distance; on arrival the
// coin counts as collected. Either way DestroyMe puts the coin back in its segment, reset and
// hidden, ready to be armed again when the segment is laid out anew.

#include "engine/core/World.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qv {

class MoveToMagnet final : public engine::ComponentOf<MoveToMagnet> {
public:
    engine::Ref<engine::GameObject> myMagnet;   // the target: the magnet model, or the hero
    float speedMove = 0.1f;                      // units moved per physics step
    float radiusEnd = 0.1f;                      // arrival distance, units
    engine::Ref<engine::GameObject> oldParent;  // the coin's parent before the pull

    // Puts the coin back under oldParent where it lay, switches its collider on, resets the
    // pickup and hides it; the pull ends with it.
    void DestroyMe();

    void Start() override;
    void FixedUpdate() override;
    // A coin hidden in flight by someone else (the clearing of a revive, the hiding behind the
    // hero) would stay out of its segment for good: it goes back at once, uncounted.
    void OnDisable() override;

    void DeclareRefs(engine::RefVisitor& v) override { v(myMagnet, oldParent); }

private:
    // The coin arrived: the burst, the count, the mission reports and the coin text.
    void CollectCoin();
    void SetColliderEnabled(bool on);

    // The coin's place in its segment, restored when it goes back (a pulled coin must not leave
    // its line out of shape for the next lay-out).
    glm::vec3 oldLocalPosition{0.0f};
    glm::quat oldLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool detached = false;
    bool hadParent = false;
    bool done = false;
};

}  // namespace qv
