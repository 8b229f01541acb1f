/*
 * Builds sprites either from a name alone or from a checked rectangle of a picture. Bad input is
 * logged and yields an empty or trimmed sprite, so callers need no error path.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

Sprite Sprite::Named(std::string name) {
    Sprite s;
    s.name = std::move(name);
    return s;
}

Sprite Sprite::FromPicture(std::shared_ptr<const Picture> picture, Rect rect, glm::vec2 pivot, std::string name) {
    if (!picture || picture->width <= 0 || picture->height <= 0) {
        log::Warn("sprite '{}' made from an empty picture; the image shows no sprite", name);
        return {};
    }
    const Rect whole{{0.0f, 0.0f}, {static_cast<float>(picture->width), static_cast<float>(picture->height)}};
    // In a 64x64 picture, a 32x32 rectangle at (48, 0) is cut to 16x32. The pivot is stored as
    // given.
    const Rect cut = rect.Intersect(whole);
    if (cut != rect) {
        log::Warn("sprite '{}': rectangle {}x{} at ({}, {}) reaches outside its {}x{} picture; cut to it", name,
                  rect.size.x, rect.size.y, rect.min.x, rect.min.y, picture->width, picture->height);
    }
    Sprite s;
    // The name and picture are moved from only now, after the warnings above have read them.
    s.name = std::move(name);
    s.picture = std::move(picture);
    s.rect = cut;
    s.pivot = pivot;
    return s;
}

}  // namespace engine
