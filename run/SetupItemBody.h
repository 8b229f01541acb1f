#pragma once
// How a worn item or board is attached to one hero body: the bone under the hero model and the
// copy's local place, angles (degrees) and scale factors.

#include <glm/vec3.hpp>

#include <string>
#include <utility>

namespace qv {

struct SetupItemBody final {
    SetupItemBody() = default;
    SetupItemBody(std::string codeBodyInput, std::string nameBoneAddInput, const glm::vec3& localPointInput,
                  const glm::vec3& localAngleInput, const glm::vec3& localScaleInput)
        : codeBody(std::move(codeBodyInput)),
          nameBoneAdd(std::move(nameBoneAddInput)),
          localPoint(localPointInput),
          localAngle(localAngleInput),
          localScale(localScaleInput) {}

    std::string codeBody;
    std::string nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace qv
