// Euler angles (order z, x, y on fixed axes; read back in [0, 360)), world/local conversions and
// re-parenting.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtx/string_cast.hpp>

using namespace engine;

namespace {

constexpr float kAngleTolerance = 1e-3f;  // degrees
constexpr float kTolerance = 1e-4f;       // world units

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = kTolerance) {
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
}

// Angle difference modulo 360, for read-backs near 0/360.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(Euler, AppliesZThenXThenYOnFixedAxes) {
    // Up under (90, 90, 0): x 90 tilts it to forward (0,0,1), then y 90 turns that to right (1,0,0).
    // Applied y first it would end at forward.
    EXPECT_TRUE(Near(rotation::Euler(90, 90, 0) * glm::vec3(0, 1, 0), {1, 0, 0}));
    // Right under (0, 90, 90): z 90 lifts it to up, which y leaves alone. Applied y first it would
    // end at back (0,0,-1).
    EXPECT_TRUE(Near(rotation::Euler(0, 90, 90) * glm::vec3(1, 0, 0), {0, 1, 0}));
    // Positive yaw turns forward toward +x; positive pitch tilts it down.
    EXPECT_TRUE(Near(rotation::Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(rotation::Euler(90, 0, 0) * glm::vec3(0, 0, 1), {0, -1, 0}));
}

struct EulerCase {
    glm::vec3 in;
    glm::vec3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameRotationInZeroTo360) {
    const auto [in, expected] = GetParam();
    const glm::vec3 out = rotation::EulerAngles(rotation::Euler(in));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(out[i], 0.0f);
        EXPECT_LT(out[i], 360.0f);
        EXPECT_LT(AngleGap(out[i], expected[i]), kAngleTolerance) << glm::to_string(out);
    }
    EXPECT_LT(rotation::Angle(rotation::Euler(out), rotation::Euler(in)), kAngleTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-30, -90, -10}, {330, 270, 350}},
                      EulerCase{{10, 370, 725}, {10, 10, 5}},
                      // pitch past 90 reads back as the equivalent (180 - x, y + 180, z + 180)
                      EulerCase{{120, 0, 0}, {60, 180, 180}},
                      // at the gimbal lock the roll folds into the yaw: (90, 30, 20) -> yaw 30 - 20
                      EulerCase{{90, 30, 20}, {90, 10, 0}}, EulerCase{{-90, 30, 20}, {270, 50, 0}}));

TEST(Transform, WorldAndLocalConvertThroughParents) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});

    // (1,0,0) scaled to (2,0,0), turned 90 about y to (0,0,-2), moved to (10,0,-2).
    EXPECT_TRUE(Near(child.transform().position(), {10, 0, -2}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint({10, 0, -2}), {1, 0, 0}));
    EXPECT_TRUE(Near(child.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.transform().TransformDirection({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(Near(parent.transform().TransformVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformVector({0, 0, -2}), {1, 0, 0}));
    const glm::vec4 viaMatrix = child.transform().localToWorldMatrix() * glm::vec4(0, 0, 0, 1);
    EXPECT_TRUE(Near(glm::vec3(viaMatrix), {10, 0, -2}));

    child.transform().SetPosition({0, 4, 0});
    // (0,4,0) - (10,0,0) = (-10,4,0); undo the yaw: (0,4,-10); undo the scale: (0,2,-5).
    EXPECT_TRUE(Near(child.transform().localPosition(), {0, 2, -5}));
    child.transform().SetRotation(rotation::Euler(0, 0, 0));
    EXPECT_TRUE(Near(child.transform().localEulerAngles(), {0, 270, 0}, kAngleTolerance));
}

TEST(Transform, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.transform().SetLocalPosition({0, 0, 100});
    a.transform().SetLocalEulerAngles({0, 180, 0});
    GameObject& kept = world.CreateObject("kept");
    kept.transform().SetLocalPosition({1, 2, 3});
    GameObject& local = world.CreateObject("local");
    local.transform().SetLocalPosition({1, 2, 3});

    kept.transform().SetParent(&a.transform());
    EXPECT_TRUE(Near(kept.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(kept.transform().eulerAngles(), {0, 0, 0}, kAngleTolerance));
    local.transform().SetParent(&a.transform(), false);
    EXPECT_TRUE(Near(local.transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(local.transform().position(), {-1, 2, 97}));  // yawed 180: x and z flip
    EXPECT_EQ(local.transform().GetSiblingIndex(), 1);
    local.transform().SetAsFirstSibling();
    EXPECT_EQ(a.transform().GetChild(0), &local.transform());

    a.transform().SetParent(&kept.transform());  // its own child: refused
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(world.rootObjects().size(), 1u);
}

TEST(Transform, LookAtAndRotateTurnAsExpected) {
    World world;
    Transform& t = world.CreateObject("camera").transform();
    t.SetPosition({0, 5, -10});
    t.LookAt(glm::vec3(0, 5, 0));
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.LookAt(glm::vec3(10, 5, -10));
    EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
    t.Rotate({0, -90, 0});
    EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
    t.Rotate({1, 0, 0}, 90.0f, Space::World);
    EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
    t.Translate({0, 0, 2});  // along its own forward, now down
    EXPECT_TRUE(Near(t.position(), {0, 3, -10}));
    t.RotateAround({0, 0, -10}, {0, 1, 0}, 90.0f);
    EXPECT_TRUE(Near(t.position(), {0, 3, -10}));
}

}  // namespace
