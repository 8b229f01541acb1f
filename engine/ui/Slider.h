#pragma once
// Slider: a value between minValue and maxValue, set by code or by pressing and dragging across
// its rectangle from left (min) to right (max). `fillRect` (its right anchor) and `handleRect`
// (both x anchors) follow the value. Every change raises onValueChanged with the new value.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider final : public ComponentOf<Slider>, public PointerHandler {
public:
    bool interactable = true;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return current; }
    // Clamped to the range (rounded when wholeNumbers); not-a-number is ignored (logged once).
    void SetValue(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    UiEvent<float>& onValueChanged() { return changed; }

    int PointerInterests() const override { return kDown | kDrag; }
    void OnPointerDown(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }
    void DeclareRefs(RefVisitor& v) override { v(fillRect, handleRect, changed); }

private:
    void FollowPointer(const PointerEvent& e);
    void ShowValue();

    float current = 0.0f;
    UiEvent<float> changed;
};

}  // namespace engine
