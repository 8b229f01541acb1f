// Easing curves: ends, known values, and the symmetry of the in-out curves.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// An absolute margin, which suits curve values that lie around 0 to 1.
constexpr float kTolerance = 1e-5f;
// Written out by hand: a curve added to Ease gets the end and clamp checks only once it is listed
// here.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InSine,   Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};
// Only these curves are point-symmetric about (0.5, 0.5). InQuad, for one, gives 0.09 at 0.3 but
// 0.49 at 0.7, not 0.91.
constexpr Ease kInOut[] = {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                           Ease::InOutExpo, Ease::InOutCirc,  Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (const Ease e : kAll) {
        // Names the curve by its enum number, since the failed values alone would not tell which
        // one broke.
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, kTolerance);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, kTolerance);
        // Without the clamp InQuad would square -0.5 into 0.25, and 1.5 into 2.25.
        EXPECT_NEAR(EaseValue(e, -0.5f), 0.0f, kTolerance);
        EXPECT_NEAR(EaseValue(e, 1.5f), 1.0f, kTolerance);
    }
}

TEST(Ease, KnownValuesAndInOutSymmetry) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          // 1 - 0.5^2
        {Ease::InOutQuad, 0.25f, 0.125f},      // 2 * 0.25^2
        {Ease::InOutQuart, 0.25f, 0.03125f},   // 8 * 0.25^4
        {Ease::InOutQuart, 0.75f, 0.96875f},   // 1 - 0.03125
        {Ease::OutCubic, 0.5f, 0.875f},        // 1 - 0.5^3
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, // the first arc lands on 1
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, kTolerance) << static_cast<int>(c.ease);
    for (const Ease e : kInOut) {
        // Samples stay below 0.5 so that each pair compares one half of the curve with the other:
        // InOutQuad gives 0.02 at 0.1 and must give 0.98 at 0.9.
        for (const float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(EaseValue(e, 1.0f - t), 1.0f - EaseValue(e, t), kTolerance) << static_cast<int>(e) << " at " << t;
        }
    }
    // Only the input is clamped; callers must accept results outside 0 to 1.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "back curves overshoot";
}
