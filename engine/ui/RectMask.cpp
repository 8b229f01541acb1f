/*
 * Walks from an object up to its root, narrowing the clip at each enabled mask that has a
 * rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask::ClipAbove(const Transform& object) {
    std::optional<Rect> clip;
    for (const Transform* t = &object; t; t = t->parent()) {
        const GameObject& holder = t->gameObject();
        const RectMask* mask = holder.GetComponent<RectMask>();
        const RectTransform* r = holder.GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !r) continue;
        const Rect maskRect = r->screenRect();
        // The first mask sets the clip outright, since an empty optional means unclipped, not a
        // zero-sized area.
        clip = clip ? clip->Intersect(maskRect) : maskRect;
    }
    return clip;
}

}  // namespace engine
