#pragma once
// What an animation's sprite keys act on: an image showing one of the generated sprites by name.
// Sprite keys hold, like active keys: the sprite of the last key at or before the clip time shows.
// Found on the keyed object like AlphaTarget.

#include <string>

namespace engine {

class SpriteTarget {
public:
    virtual void SetKeyedSprite(const std::string& spriteName) = 0;

protected:
    SpriteTarget() = default;
    SpriteTarget(const SpriteTarget&) = default;
    SpriteTarget& operator=(const SpriteTarget&) = default;
    virtual ~SpriteTarget() = default;
};

}  // namespace engine
