/*
 * Keeps one number within a range and mirrors it in the anchors of the fill and handle. Pointer
 * presses and drags become a fraction of the width, which passes through SetNormalizedValue to
 * SetValue, where the value is stored, shown and announced, in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    // Tested first because not-a-number differs even from itself, so the equality check below
    // would never stop it.
    if (std::isnan(value)) {
        log::WarnOnce("slider '" + name() + "': value is not a number; ignored");
        return;
    }
    // std::clamp needs ordered bounds, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = mathf::Round(v);
    if (v == current) return;
    current = v;
    ShowValue();
    changed.Invoke(current);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range works too: from 10 to 0, the value 7.5
    // gives 0.25.
    return maxValue == minValue ? 0.0f : std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void Slider::FollowPointer(const PointerEvent& e) {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!interactable || !own) return;
    const Rect r = own->rect();
    if (r.width() <= 0.0f) return;
    const float x = own->ScreenToLocalPoint(e.position).x;
    SetNormalizedValue(std::clamp((x - r.min.x) / r.width(), 0.0f, 1.0f));
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine
