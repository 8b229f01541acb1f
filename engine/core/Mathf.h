#pragma once
// Vector and number helpers the game's movement code relies on.

#include <glm/vec3.hpp>

#include <limits>

namespace engine::mathf {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Linear interpolation with `t` clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
float Clamp01(float v);

// Moves `current` toward `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// The critically damped spring: omega = 2 / smoothTime, x = omega * dt,
// factor 1 / (1 + x + 0.48 x^2 + 0.235 x^3); the change is limited to maxSpeed * smoothTime, and
// the result never passes the target. `velocity` is kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = kInfinity);
// As SmoothDamp for angles in degrees, going the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);
// The signed shortest difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToInt(float v);
float Round(float v);

}  // namespace engine::mathf
