/*
 * Looks up sprites by number, either to hand one back or to put it on the Image of the same
 * object. Both paths share one range check and log a bad index instead of failing.
 */
#include "engine/ui/SpriteHolder.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// With three sprites, 0 to 2 pass. The sign is tested before the cast to an unsigned type.
bool InRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }
}  // namespace

Sprite SpriteHolder::Get(int index) const {
    if (InRange(index, sprites.size())) return sprites[static_cast<std::size_t>(index)];
    log::WarnOnce("sprite holder '" + name() + "' has no sprite " + std::to_string(index));
    return {};
}

bool SpriteHolder::Show(int index) const {
    Image* image = GetComponent<Image>();
    // Checked before the index, so when both are wrong the log names the missing image.
    if (!image) {
        log::WarnOnce("sprite holder '" + name() + "' has no image to show a sprite on");
        return false;
    }
    if (!InRange(index, sprites.size())) {
        log::WarnOnce("sprite holder '" + name() + "' has no sprite " + std::to_string(index));
        return false;
    }
    image->sprite = sprites[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace engine
