#pragma once
// The pop-in part ("AllGameObject") of one reward tile: the tween that scales it in calls
// OnTweenStart when its delay is over (a burst and the item sound) and OnTweenCompleteSet when it
// has popped in (its glow and ring).

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class GetItem final : public engine::ComponentOf<GetItem> {
public:
    engine::Ref<engine::GameObject> fxBoom;
    engine::Ref<engine::GameObject> fxFly;
    engine::Ref<engine::GameObject> cicle;

    void OnTweenStart();
    void OnTweenCompleteSet();
    // An animation event of the tile: hides this part.
    void OnHideFly();

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, fxBoom, fxFly, cicle); }
};

}  // namespace qv
