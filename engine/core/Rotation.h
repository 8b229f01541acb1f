#pragma once
// Rotations as the game writes them: Euler angles in degrees, applied about z, then x, then y, on
// fixed axes (roll, then pitch, then yaw). The axes: x right, y up, z forward; a positive angle
// about y turns forward toward +x, one about x tilts forward down.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::rotation {

glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// The Euler angles of `q`, each in [0, 360). At a pitch of +-90 degrees the roll reads 0.
glm::vec3 EulerAngles(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be;
// identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
// The angle between two rotations in degrees, in [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);
// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine::rotation
