/*
 * Moves numbers, points and angles toward a target by a fraction, a capped step or a damped
 * spring. The angle versions first take the signed shortest offset from DeltaAngle, then use plain
 * arithmetic, so their results are not wrapped back into one turn. No state is kept here: the
 * spring's velocity lives with the caller.
 */
#include "engine/core/Mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::mathf {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when the step is negative: the division below would otherwise give
    // NaN.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The floor keeps omega finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float factor = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // The spring acts on the cut offset: maxSpeed 10 with smoothTime 0.5 pulls over at most 5
    // units.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * factor;
    float output = target + (change + temp) * factor;
    // Compared with the uncut target: going 0 to 10, an output of 11 makes both sides true and
    // snaps to 10.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float factor = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 originalTarget = target;
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = glm::length(change);
    // Limits the length rather than each axis, which keeps the direction.
    if (changeLength > maxChange && changeLength > 0.0f) {
        change = change / changeLength * maxChange;
    }
    const glm::vec3 limitedTarget = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * factor;
    glm::vec3 output = limitedTarget + (change + temp) * factor;
    // A positive dot product means the output lies beyond the target.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference: 350 to 10 gives -340, then 20; 10 to 350 gives 340,
    // then -20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    // Going from 350 to 10 aims at 370, so the spring never takes the long way.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Round(float v) { return std::nearbyint(v); }  // the default rounding mode rounds halves to even

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace engine::mathf
