#pragma once
// Hides its object when DisableObjects is called (an animation event at the end of a one-shot
// effect, or a button).

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class DisableMe final : public engine::ComponentOf<DisableMe> {
public:
    void DisableObjects() { gameObject().SetActive(false); }

    const engine::MessageTable* Messages() const override;
};

}  // namespace qv
