#pragma once
// The four values the curved-world shaders bend the world's geometry by. Bend X turns the road
// sideways with distance and bend Y up or down; the biases shift where the bending starts. All 0:
// a flat, straight world.

namespace engine {

struct CurvedWorldBend final {
    float bendX = 0.0f;
    float bendY = 0.0f;
    float biasX = 0.0f;
    float biasY = 0.0f;

    bool operator==(const CurvedWorldBend&) const = default;
};

}  // namespace engine
