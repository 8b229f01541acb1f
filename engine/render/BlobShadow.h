#pragma once
// A soft dark disc on the ground under an object, in place of real shadows: the back end draws it
// at the object's x and z, lying flat at `groundHeight` (world units; the object's own height does
// not move it, so a jumping hero's shadow stays on the road). Drawn by cameras that see the object's
// layer while the component is active and enabled.

#include "engine/core/World.h"

namespace engine {

class BlobShadow final : public ComponentOf<BlobShadow> {
public:
    float radius = 0.5f;  // world units
    float opacity = 0.5f;  // 0 clear, 1 black
    float groundHeight = 0.0f;
};

}  // namespace engine
