#pragma once
// The not-enough-keys box, opened by the revive box when a key revive finds too few keys. It
// shows the keys needed and held (the main page's texts) and offers Cancel, which ends the run,
// and Apply, which tries the key revive again and ends the run when it still cannot pay.

#include "engine/core/World.h"

namespace engine {
class MessageTable;
}

namespace qv {

class MessageBuyKeys final : public engine::ComponentOf<MessageBuyKeys> {
public:
    void StartShowMessage();
    void ButtonCancel();
    void ButtonApply();

    // Keys the revive on offer costs: 2^(revives used).
    static int KeysNeeded();

    const engine::MessageTable* Messages() const override;

private:
    // Each button acts once: the box hides at once, and a second tap in the same frame finds it
    // hidden.
    bool Shown() const { return gameObject().activeSelf(); }
};

}  // namespace qv
