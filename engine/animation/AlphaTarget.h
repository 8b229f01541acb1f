#pragma once
// What an animation's alpha keys act on. The animation layer knows nothing of the UI: a UI element
// that can fade (a canvas group, an image, a text) implements this interface beside its component
// base, and the players find it on the keyed object with GetComponent<AlphaTarget>().
//
//     class CanvasGroup final : public engine::ComponentOf<CanvasGroup>, public engine::AlphaTarget {
//         void SetAlpha(float a) override { alpha = a; }
//     };

namespace engine {

class AlphaTarget {
public:
    // 0 fully transparent, 1 opaque. Keys may overshoot; the target clamps if it needs to.
    virtual void SetAlpha(float alpha) = 0;
    // Where an object has several targets, alpha keys go to the one of highest priority (a canvas
    // group, which fades the whole subtree, over the graphic beside it).
    virtual int AlphaPriority() const { return 0; }

protected:
    AlphaTarget() = default;
    AlphaTarget(const AlphaTarget&) = default;
    AlphaTarget& operator=(const AlphaTarget&) = default;
    virtual ~AlphaTarget() = default;
};

}  // namespace engine
