#pragma once
// Easing curves: each maps the linear progress t in [0, 1] of a tween to the fraction of the way
// it has gone, with f(0) = 0 and f(1) = 1. "In" curves start slowly, "Out" curves end slowly,
// "InOut" curves do both and are symmetric about (0.5, 0.5). Back and elastic curves overshoot
// (the fraction leaves [0, 1] on the way).

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// `t` is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

}  // namespace engine
