#pragma once
// On the object whose visibility the segment pool follows: enabling it shows the pool, disabling
// it hides the pool.

#include "engine/core/World.h"

namespace qv {

class CheckActiveMain final : public engine::ComponentOf<CheckActiveMain> {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qv
