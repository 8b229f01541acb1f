#pragma once
// The animation events of the in-run banner of the next player to pass: its entrance has ended
// (InOver: the track may watch the score again), or its exit (OutOver: the next player to pass
// is taken from the list and, when there is one, the banner comes back with it).

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class AnimationBridge final : public engine::ComponentOf<AnimationBridge> {
public:
    void InOver();
    void OutOver();

    const engine::MessageTable* Messages() const override;
};

}  // namespace qv
