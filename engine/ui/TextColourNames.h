#pragma once
// The colour names a rich-text colour tag may use: the 148 named colours of CSS (so "lime" is
// #00FF00 and "green" #008000), matched without regard to case.

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace engine {

class TextColourNames final {
public:
    static std::optional<glm::vec4> Find(std::string_view name);
};

}  // namespace engine
