#pragma once
// Image: a sprite (or plain colour) filling its rectangle. A filled image shows `fillAmount` of
// itself (0..1): horizontally from the left (or right), vertically from the bottom (or top), or
// radially, a pie swept from the top clockwise (or not). Progress bars and cooldown rings read it.

#include "engine/animation/FillTarget.h"
#include "engine/animation/SpriteTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image final : public ComponentOf<Image, Graphic>, public FillTarget, public SpriteTarget {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top (the only origin drawn).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    // Clamped to 0..1; not-a-number reads as 0 (logged once).
    void SetFillAmount(float amount);
    // Animation keys: the fill amount as above; a sprite key shows the generated sprite of that name.
    void SetKeyedFillAmount(float amount) override { SetFillAmount(amount); }
    void SetKeyedSprite(const std::string& spriteName) override { sprite = Sprite::Named(spriteName); }

private:
    float fill = 1.0f;
};

}  // namespace engine
