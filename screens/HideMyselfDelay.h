#pragma once
// Hides its object one second after each time it is shown (a burst that plays once).

#include "engine/core/World.h"

namespace qv {

class HideMyselfDelay final : public engine::ComponentOf<HideMyselfDelay> {
public:
    static constexpr float kDelaySeconds = 1.0f;

    // A call left from an earlier showing would cut this one short.
    void OnEnable() override {
        CancelInvoke(&HideMyselfDelay::HideMyself);
        Invoke(&HideMyselfDelay::HideMyself, kDelaySeconds);
    }
    void HideMyself() { gameObject().SetActive(false); }
};

}  // namespace qv
