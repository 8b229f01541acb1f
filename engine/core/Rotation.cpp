#include "engine/core/Rotation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace engine::rotation {

namespace {
constexpr glm::vec3 kRight(1, 0, 0);
constexpr glm::vec3 kUp(0, 1, 0);
constexpr glm::vec3 kForward(0, 0, 1);
}  // namespace

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // z first, then x, then y, each about the fixed axes: q = qy * qx * qz.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative number gives 360 after the shift; that is 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; take the roll as 0.
        // Row 0 is then (cos(y -+ z), sin(y -+ z) or -sin(y + z), 0).
        y = sinX > 0.0f ? std::atan2(m[1][0], m[0][0]) : std::atan2(-m[1][0], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length <= 0.0f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length <= 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / length;
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) <= 1e-6f) {
        // `up` is parallel to forward: any perpendicular will do; pick one from the world axes.
        right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace engine::rotation
