#pragma once
// A debug switch between two lightmap sets. The two operations are what the debug panel's
// "yellow" and "red" buttons do; each replaces the whole set by its one entry.

#include "engine/core/World.h"

#include <string>

namespace qv {

class ChangeLightmap final : public engine::ComponentOf<ChangeLightmap> {
public:
    std::string yellowLightMap;  // texture asset names; empty: none
    std::string yellowDir;
    std::string yellowShadowMask;
    std::string blueLightMap;
    std::string blueDir;
    std::string blueShadowMask;

    void UseYellow();
    // The "red" button.
    void UseBlue();
};

}  // namespace qv
