#pragma once
// A sprite as an Image shows it: either one of the game's generated sprites, known by name (the
// renderer looks the name up in its atlas), or a rectangle of a picture made at run time, with the
// pivot of that rectangle. A default-made sprite is empty: the image draws its colour only.

#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {

struct Sprite final {
    std::string name;
    std::shared_ptr<const Picture> picture;  // null for a named sprite
    Rect rect;                               // pixels of the picture, y up from its bottom row
    glm::vec2 pivot{0.5f};

    static Sprite Named(std::string name);
    // A rectangle reaching outside the picture is cut to it (logged); a null or empty picture
    // gives an empty sprite (logged).
    static Sprite FromPicture(std::shared_ptr<const Picture> picture, Rect rect, glm::vec2 pivot = glm::vec2(0.5f),
                              std::string name = "");
    bool empty() const { return name.empty() && !picture; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.name == b.name && a.picture == b.picture && a.rect == b.rect && a.pivot == b.pivot;
    }
};

}  // namespace engine
