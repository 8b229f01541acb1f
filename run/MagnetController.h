#pragma once
// The coin magnet of a worn model (the magnet, the sneakers, the hoverboard). For now it carries
// its values only; the pull of revealed coins comes with the coin magnet.

#include "run/TypeMagnet.h"

#include "engine/core/World.h"

namespace qv {

class MagnetController final : public engine::ComponentOf<MagnetController> {
public:
    float radiusMagnet = 10.0f;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0.0f;
};

}  // namespace qv
