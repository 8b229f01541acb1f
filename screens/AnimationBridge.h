#pragma once
// The events of the next-player plate's clips (on the plate, beside its animator): "InOver" at the
// end of its coming-in clip, "OutOver" at the end of its leaving clip, which brings the next
// player to pass in, or leaves the plate out when none is left.

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class AnimationBridge final : public engine::ComponentOf<AnimationBridge> {
public:
    // The plate stands: the track counts the points to the player on it again.
    void InOver();
    // The next player to pass onto the plate; it comes in ("In") when there is one.
    void OutOver();

    const engine::MessageTable* Messages() const override;
};

}  // namespace qv
