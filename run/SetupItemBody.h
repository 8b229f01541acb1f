#pragma once
// Where an item model sits on one hero body: the bone it hangs from and its local placement.

#include <glm/vec3.hpp>

#include <string>

namespace qv {

struct SetupItemBody final {
    std::string codeBody;     // the hero body code this entry is for
    std::string nameBoneAdd;  // the bone to attach to, searched below the hero
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};  // Euler angles in degrees
    glm::vec3 localScale{1.0f};  // multiplies the copy's own scale, axis by axis
};

}  // namespace qv
