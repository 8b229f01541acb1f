/*
 * Every draw comes from NextU64, which advances the four-word state, so results depend on the seed
 * and on the order of calls. Seed fills that state from a single number.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// `k` must be 1 to 63, since shifting by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // The mix is one-to-one and its four inputs differ, so the state is never all zeros, where the
    // generator would stick.
    for (auto& s : state) {
        s = SplitMix(x);
    }
}

// xoshiro256**
std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

float Random::Value01() {
    // 24 random bits give every float step of [0, 1) with equal weight.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    const bool reversed = max < min;
    // Bounds (5, 2) give low 3 and span 3, so 3 to 5; 64-bit arithmetic holds even the full int
    // range.
    const std::int64_t low = reversed ? static_cast<std::int64_t>(max) + 1 : min;
    const std::uint64_t span = reversed ? static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max)
                                        : static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = NextU64();
    while (draw >= limit) {
        draw = NextU64();
    }
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // Dividing 53 bits by their largest value makes both ends reachable.
    const double unit = static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

glm::vec3 Random::InsideUnitSphere() {
    // Redraws points of the cube outside the ball, which keeps the density even; about half pass.
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

}  // namespace engine
