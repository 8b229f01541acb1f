#pragma once
// Draws texts through the text cache and the quad pass: placed in a box by alignment, with an
// optional drop shadow and an optional vertical gradient that multiplies the text's colours.

#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/TextCache.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace engine::gl {

enum class VerticalAlign { Top, Middle, Bottom };

struct TextShadow final {
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 offset{1.0f, -1.0f};  // pixels, y up
};

struct TextGradient final {
    glm::vec4 top{1.0f};
    glm::vec4 bottom{1.0f};
};

// Where a text goes: a box in the quad pass's pixels (bottom-left origin); the request's alignment
// places it horizontally, `vertical` vertically. The text may overflow the box; `clip` cuts it.
struct TextPlacement final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    VerticalAlign vertical = VerticalAlign::Middle;
    std::optional<ClipRect> clip{};
};

class TextDrawer final {
public:
    explicit TextDrawer(TextCache& cache) : cache(cache) {}

    // Between QuadPass::Begin and End. Returns the rectangle drawn into (empty for no pixels).
    ClipRect Draw(QuadPass& pass, const TextRequest& request, const TextPlacement& place,
                  const std::optional<TextShadow>& shadow = std::nullopt,
                  const std::optional<TextGradient>& gradient = std::nullopt);

private:
    TextCache& cache;
};

}  // namespace engine::gl
