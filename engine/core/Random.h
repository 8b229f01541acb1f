#pragma once
// A seedable random source. Draws are computed here (not with std distributions, whose results
// differ between standard libraries), so a seed gives the same run on every machine.

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 0x5eed5eedULL) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    // A float in [0, 1).
    float Value01();
    // A whole number from `min` up to but excluding `max`; with reversed bounds it draws from
    // (max, min] the same way instead of failing; equal bounds give `min`.
    int Range(int min, int max);
    // A float in [min, max] (bounds may be reversed).
    float Range(float min, float max);
    // A point uniformly inside the ball of radius 1.
    glm::vec3 InsideUnitSphere();

private:
    std::uint64_t state[4] = {};
};

}  // namespace engine
