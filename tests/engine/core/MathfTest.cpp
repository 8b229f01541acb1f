/*
 * Checks the smoothing, interpolation, rounding and angle helpers against values worked out by
 * hand. The helpers are free functions that keep no state between calls here; SmoothDamp instead
 * carries its speed in a velocity variable that the caller owns and the function updates, so each
 * case starts with its own.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSpring) {
    // smoothTime 0.5, dt 0.1: omega = 4, x = 0.4, factor = 1 / (1 + 0.4 + 0.0768 + 0.01504) = 1 / 1.49184 = 0.670314.
    // change = -10, temp = (0 + 4 * -10) * 0.1 = -4, output = 10 + (-10 - 4) * factor = 0.615604,
    // velocity = (0 - 4 * -4) * factor = 10.7250.
    float velocity = 0.0f;
    const float out = mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, 0.1f);
    EXPECT_NEAR(out, 10.0f - 14.0f * 0.670314f, 1e-4f);
    EXPECT_NEAR(velocity, 16.0f * 0.670314f, 1e-3f);
}

TEST(Mathf, SmoothDampNeverPassesTheTarget) {
    float velocity = 100.0f;
    // The step is five smooth times long. omega = 20, x = 10, factor = 1 / 294, temp = (100 - 2) *
    // 0.5 = 49, which would land at 10 + 48.9 / 294 = 10.17, so the result has to be held at 10.
    const float out = mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.1f, 0.5f);
    EXPECT_FLOAT_EQ(out, 10.0f);
    glm::vec3 v(50.0f, 0.0f, 0.0f);
    const glm::vec3 p = mathf::SmoothDamp(glm::vec3(9.9f, 0, 0), glm::vec3(10, 0, 0), v, 0.1f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 10.0f);
}

TEST(Mathf, SmoothDampRespectsTheSpeedLimit) {
    // maxSpeed 1 with smoothTime 1 limits the change to 1 unit: the spring aims at 1, not 100.
    float velocity = 0.0f;
    // The limited spring gives about 0.017 here; without the limit it would give about 1.73 and
    // fail the upper bound.
    const float out = mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 0.1f, 1.0f);
    EXPECT_LT(out, 1.0f);
    EXPECT_GT(out, 0.0f);
}

TEST(Mathf, LerpClampsItsFactorAndMoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    // The third argument is a step length without a sign; the direction comes from the target.
    EXPECT_FLOAT_EQ(mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    const glm::vec3 p = mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f);  // half of length 5
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
}

TEST(Mathf, RoundsHalvesToEven) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Adding 0.5 and cutting off
    // would turn 2.5 into 3.
    const struct { float in; int out; } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.6f, 3}, {-0.4f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(mathf::RoundToInt(c.in), c.out) << c.in;
    }
}

TEST(Mathf, AnglesGoTheShortWayRound) {
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // The result is not wrapped back into one turn: 350 + 20 * 0.5 stays 360 and does not become
    // 0.
    EXPECT_FLOAT_EQ(mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}
