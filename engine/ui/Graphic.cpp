/*
 * Answers where a graphic lies, what clips it and how opaque it is by asking its RectTransform,
 * the masks and the canvas groups. Nothing is cached, so changes above it show in the next call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::screenRect() const {
    const RectTransform* r = rectTransform();
    return r ? r->screenRect() : Rect{};
}

std::optional<Rect> Graphic::ScreenClipRect() const { return RectMask::ClipAbove(transform()); }

float Graphic::DrawnAlpha() const { return color.a * CanvasGroup::AlphaAt(gameObject()); }

bool Graphic::IsHitAt(glm::vec2 screenPoint) const {
    const RectTransform* r = rectTransform();
    // Without a RectTransform there is nothing to hit. raycastTarget and the groups'
    // blocksRaycasts are not looked at here.
    if (!isActiveAndEnabled() || !r || !r->ContainsScreenPoint(screenPoint)) return false;
    const auto clip = ScreenClipRect();
    return !clip || clip->Contains(screenPoint);
}

}  // namespace engine
