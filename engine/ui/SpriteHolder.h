#pragma once
// SpriteHolder: a list of sprites set on the scene beside an Image, so a page shows a state by
// number (picture 0 for a normal run, 1 for a ranked one) without knowing the sprites.

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace engine {

class SpriteHolder final : public ComponentOf<SpriteHolder> {
public:
    std::vector<Sprite> sprites;

    // Sprite number `index`; an empty sprite (logged once) when there is none.
    Sprite Get(int index) const;
    // Puts sprite number `index` on the Image of this object. False (logged once) when the index is
    // out of range or there is no Image; the image is then left as it was.
    bool Show(int index) const;
};

}  // namespace engine
