#pragma once
// What an animation's fill-amount keys act on (a filled image, 0..1). Found on the keyed object
// like AlphaTarget.

namespace engine {

class FillTarget {
public:
    virtual void SetKeyedFillAmount(float amount) = 0;

protected:
    FillTarget() = default;
    FillTarget(const FillTarget&) = default;
    FillTarget& operator=(const FillTarget&) = default;
    virtual ~FillTarget() = default;
};

}  // namespace engine
