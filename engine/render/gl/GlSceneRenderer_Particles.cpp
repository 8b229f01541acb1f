// Particles as simple billboards. Nothing is simulated frame by frame: particle k of a system is
// born at a fixed time of its cycle (k / rate for the steady emission, the burst times for bursts),
// leaves the emission shape in a direction drawn from a hash of k, and flies straight at the start
// speed under its share of gravity until its lifetime ends, fading out over its last third. So a
// paused or frozen system shows the same particles every frame, and no state lives in the back end.
#include "engine/render/gl/GlSceneRenderer.h"

#include "engine/render/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::gl {

namespace {

constexpr float kGravity = 9.81f;  // world units per second squared, as the physics layer pulls

// Three numbers in 0..1 from a particle's index and its emitter (a small integer hash).
glm::vec3 Hash3(std::uint32_t k, std::uint32_t salt) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        std::uint32_t x = k * 0x9E3779B1u + salt + static_cast<std::uint32_t>(i) * 0x85EBCA77u;
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        out[i] = static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
    }
    return out;
}

// Where a particle starts (relative to the emitter, in its own space) and which way it flies.
void Launch(const ParticleEmission& e, const glm::vec3& r, glm::vec3& offset, glm::vec3& direction) {
    const float turn = r.x * glm::two_pi<float>();
    switch (e.shape) {
        case ParticleShape::Cone: {
            const float spread = std::sqrt(r.y) * glm::radians(std::clamp(e.shapeAngle, 0.0f, 90.0f));
            direction = {std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn), std::cos(spread)};
            offset = glm::vec3(std::cos(turn), std::sin(turn), 0.0f) * (std::sqrt(r.z) * e.shapeRadius);
            break;
        }
        case ParticleShape::Sphere: {
            const float z = r.y * 2.0f - 1.0f, ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
            direction = {ring * std::cos(turn), ring * std::sin(turn), z};
            offset = direction * (std::cbrt(r.z) * e.shapeRadius);
            break;
        }
        case ParticleShape::Box:
            direction = {0.0f, 0.0f, 1.0f};
            offset = (r - 0.5f) * (2.0f * e.shapeRadius);
            break;
        case ParticleShape::Circle:
            direction = {std::cos(turn), std::sin(turn), 0.0f};
            offset = direction * (std::sqrt(r.y) * e.shapeRadius);
            break;
    }
}

}  // namespace

std::vector<ParticleBillboard> GlSceneRenderer::Billboards(const ParticleSystem& system) {
    std::vector<ParticleBillboard> out;
    const ParticleEmission& e = system.emission;
    const float lifetime = e.startLifetime;
    const float duration = system.duration;
    if (lifetime <= 0.0f || duration <= 0.0f || e.maxParticles <= 0) return out;
    const float now = system.elapsed();
    const int limit = std::min(e.maxParticles, kMaxParticlesDrawn);

    const Transform& t = system.transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec4 tint = e.startColor * (system.material ? system.material->color : glm::vec4(1.0f));
    const auto salt = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&system) >> 4);

    const auto add = [&](std::uint32_t k, float born) {
        const float age = now - born;
        if (age < 0.0f || age >= lifetime || static_cast<int>(out.size()) >= limit) return;
        glm::vec3 offset(0.0f), direction(0.0f, 0.0f, 1.0f);
        Launch(e, Hash3(k, salt), offset, direction);
        const glm::vec3 start = origin + rotation * offset;
        const glm::vec3 velocity = rotation * direction * e.startSpeed;
        const glm::vec3 fall(0.0f, -0.5f * kGravity * e.gravityModifier * age * age, 0.0f);
        const float fade = std::clamp((lifetime - age) / (lifetime / 3.0f), 0.0f, 1.0f);
        out.push_back({start + velocity * age + fall, e.startSize, tint * glm::vec4(1, 1, 1, fade)});
    };

    // The cycles whose particles may still live: from the one `lifetime` ago to the current one.
    const int lastCycle = system.looping ? static_cast<int>(std::floor(now / duration)) : 0;
    const int firstCycle = std::max(0, static_cast<int>(std::floor((now - lifetime) / duration)));
    for (int cycle = lastCycle; cycle >= firstCycle && static_cast<int>(out.size()) < limit; --cycle) {
        const float cycleStart = static_cast<float>(cycle) * duration;
        std::uint32_t index = static_cast<std::uint32_t>(cycle) * 100003u;
        for (const ParticleBurst& burst : e.bursts) {
            for (int i = 0; i < burst.count; ++i) add(index++, cycleStart + burst.time);
        }
        if (e.rateOverTime > 0.0f) {
            const float step = 1.0f / e.rateOverTime;
            // Newest first, so that the cap drops the oldest particles.
            const float emittedUntil = std::min(duration, now - cycleStart);
            for (int k = static_cast<int>(std::floor(emittedUntil / step)); k >= 0; --k) {
                const float born = cycleStart + static_cast<float>(k) * step;
                if (now - born >= lifetime) break;
                add(index + static_cast<std::uint32_t>(k) + 1000u, born);
                if (static_cast<int>(out.size()) >= limit) break;
            }
        }
    }
    return out;
}

}  // namespace engine::gl
