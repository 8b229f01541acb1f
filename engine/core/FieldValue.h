#pragma once
// A plain value field of a component as a visitor of its declared fields sees it: a pointer to
// the field itself, of one of the types a layout file can set by name.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <variant>

namespace engine {

using FieldValue = std::variant<float*, int*, bool*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*>;

}  // namespace engine
