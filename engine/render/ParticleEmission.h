#pragma once
// What a particle system emits, as a description the back end animates and draws. Nothing here
// decides game state: whether a system is playing lives on ParticleSystem.

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

enum class ParticleShape { Cone, Sphere, Box, Circle };

struct ParticleBurst final {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

struct ParticleEmission final {
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // world units per second, out of the shape
    float startSize = 1.0f;      // world units
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // 1: falls as the world's gravity would pull it
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // the cone's opening half angle, degrees
};

}  // namespace engine
