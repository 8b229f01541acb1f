#pragma once
// One entry of the scene's lightmap set: baked light as a colour texture, and optionally a
// direction texture and a shadow mask, each by asset name (empty: none).

#include <string>

namespace engine {

struct LightmapData final {
    std::string color;
    std::string direction;
    std::string shadowMask;

    bool operator==(const LightmapData&) const = default;
};

}  // namespace engine
