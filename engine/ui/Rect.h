#pragma once
// An axis-aligned rectangle: `min` is the bottom-left corner (y up), `size` its width and height.
// Used for screen rectangles in pixels and canvas rectangles in canvas units alike.

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Rect final {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside: a point on the border of two touching widgets hits the top one.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    // The overlap of two rectangles; zero-sized (at the nearer corner) when they do not overlap.
    Rect Intersect(const Rect& other) const {
        const glm::vec2 lo = glm::max(min, other.min);
        const glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
        return {lo, hi - lo};
    }
    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
