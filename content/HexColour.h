#pragma once
// Colours as the data files write them: "#rrggbb" (opaque) or "#rrggbbaa". Each caller chooses
// what stands in for a text that is not one (white for pickups and track pieces, magenta for
// model parts, so a typo shows).

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace qv {

class HexColour final {
public:
    static std::optional<glm::vec4> Parse(std::string_view text);
};

}  // namespace qv
