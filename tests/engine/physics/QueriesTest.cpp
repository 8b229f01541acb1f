// Ray casts and sphere overlaps: masks, triggers, rays that start inside, ignored bodies, order,
// and queries that see transforms moved since the last step.
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

using namespace engine;
using qv::test::PhysicsScene;

namespace {

constexpr float kTolerance = 1e-4f;

// Along +z from the origin: a trigger at z 4..6, a box on "RNQ-Barrier" at z 9..11, a box on
// "Default" at z 19..21.
struct Row {
    PhysicsScene s;
    SphereCollider* trigger;
    BoxCollider* barrier;
    BoxCollider* plain;
    Row() {
        trigger = &s.Sphere("trigger", {0, 0, 5}, 1.0f);
        trigger->isTrigger = true;
        barrier = &s.Box("barrier", {0, 0, 10}, {2, 2, 2});
        barrier->gameObject().SetLayer("RNQ-Barrier");
        plain = &s.Box("plain", {0, 0, 20}, {2, 2, 2});
    }
    LayerMask Barrier() { return LayerMask::Of(s.world().layers(), {"RNQ-Barrier"}); }
};

TEST(Raycast, HitsTheNearestSolidColliderWithPointDistanceAndNormal) {
    Row r;
    const auto hit = r.s.physics().Raycast({0, 0, 0}, {0, 0, 2});  // the direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, r.barrier);  // the trigger in front is skipped
    EXPECT_NEAR(hit->distance, 9.0f, kTolerance);
    EXPECT_NEAR(hit->point.z, 9.0f, kTolerance);
    EXPECT_NEAR(hit->normal.z, -1.0f, kTolerance);
}

TEST(Raycast, MasksDistancesStartsInsideAndIgnoredBodies) {
    Row r;
    Rigidbody& body = r.barrier->gameObject().AddComponent<Rigidbody>();
    body.isKinematic = true;
    Physics& p = r.s.physics();
    const LayerMask all = LayerMask::Everything();
    struct Case {
        const char* what;
        glm::vec3 origin;
        float maxDistance;
        LayerMask mask;
        const Rigidbody* ignore;
        const Collider* expected;  // null: no hit
    };
    const Case cases[] = {
        {"default layers", {0, 0, 0}, Physics::kNoLimit, Physics::DefaultRaycastLayers(), nullptr, r.barrier},
        {"only the default layer", {0, 0, 0}, Physics::kNoLimit, LayerMask::OfLayer(0), nullptr, r.plain},
        {"only the barrier layer", {0, 0, 12}, Physics::kNoLimit, r.Barrier(), nullptr, nullptr},
        {"short of the barrier", {0, 0, 0}, 8.9f, all, nullptr, nullptr},
        {"just reaching it", {0, 0, 0}, 9.0f, all, nullptr, r.barrier},
        {"starting inside the barrier", {0, 0, 10}, Physics::kNoLimit, all, nullptr, r.plain},
        {"ignoring the barrier's body", {0, 0, 0}, Physics::kNoLimit, all, &body, r.plain},
        {"nothing in the mask", {0, 0, 0}, Physics::kNoLimit, LayerMask::Nothing(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto hit = p.Raycast(c.origin, {0, 0, 1}, c.maxDistance, c.mask, c.ignore);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << c.what;
    }
    EXPECT_FALSE(p.Raycast({0, 0, 0}, {0, 0, 0}, Physics::kNoLimit, all)) << "a zero direction";
}

TEST(Raycast, AllHitsComeNearestFirstAndSkipTriggers) {
    Row r;
    const auto hits = r.s.physics().RaycastAll({0, 0, 30}, {0, 0, -1}, Physics::kNoLimit, LayerMask::Everything());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, r.plain);
    EXPECT_NEAR(hits[0].distance, 9.0f, kTolerance);  // 30 - 21
    EXPECT_EQ(hits[1].collider, r.barrier);
    EXPECT_NEAR(hits[1].distance, 19.0f, kTolerance);  // 30 - 11
}

TEST(Raycast, SeesATransformMovedSinceTheLastStep) {
    Row r;
    r.s.Step();
    ASSERT_TRUE(r.s.physics().Raycast({0, 0, 0}, {0, 0, 1}));
    r.barrier->transform().SetPosition({0, 0, -10});
    r.plain->transform().SetLocalPosition({5, 0, 20});
    EXPECT_FALSE(r.s.physics().Raycast({0, 0, 0}, {0, 0, 1}));
    // Under the barrier (at z = -10, scale 2) with its local values kept, plain sits at
    // (0, 0, -10) + 2 * (5, 0, 20) = (10, 0, 30), 4 units wide: its near face at z = 28.
    r.plain->transform().SetParent(&r.barrier->transform(), false);
    const auto hit = r.s.physics().Raycast({10, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, r.plain);
    EXPECT_NEAR(hit->distance, 28.0f, kTolerance);
}

TEST(Raycast, HitsARotatedBoxOnItsSlope) {
    PhysicsScene s;
    BoxCollider& ramp = s.Box("ramp", {0, 0, 0}, {4, 1, 10});
    ramp.transform().SetEulerAngles({-30, 0, 0});  // front edge down, back edge up
    const auto hit = s.physics().Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    // The top face passes 0.5 above the centre along its tilted normal: it meets the vertical
    // line through the centre at 0.5 / cos 30 = 0.577 above it.
    EXPECT_NEAR(hit->point.y, 0.5f / std::cos(glm::radians(30.0f)), kTolerance);
    EXPECT_NEAR(glm::dot(hit->normal, ramp.transform().up()), 1.0f, kTolerance);
}

TEST(OverlapSphere, IncludesTriggersFollowsTheMaskAndComesInCreationOrder) {
    Row r;
    SphereCollider& late = r.s.Sphere("late", {0, 0, 7.5f}, 0.5f);
    Physics& p = r.s.physics();
    // A sphere of radius 4 at z = 7.5 reaches z 3.5..11.5: the trigger, late and the barrier.
    EXPECT_EQ(p.OverlapSphere({0, 0, 7.5f}, 4.0f),
              (std::vector<Collider*>{r.trigger, r.barrier, &late}));
    EXPECT_EQ(p.OverlapSphere({0, 0, 7.5f}, 4.0f, r.Barrier()), (std::vector<Collider*>{r.barrier}));
    late.gameObject().SetActive(false);
    r.trigger->SetEnabled(false);
    EXPECT_EQ(p.OverlapSphere({0, 0, 7.5f}, 4.0f), (std::vector<Collider*>{r.barrier}));
    // Touching counts: the barrier's face is at z = 9, a sphere of radius 1 from z = 8 meets it.
    EXPECT_EQ(p.OverlapSphere({0, 0, 8}, 1.0f, r.Barrier()), (std::vector<Collider*>{r.barrier}));
}

TEST(ColliderBounds, FollowTheTransformAndContainTheirPoints) {
    PhysicsScene s;
    BoxCollider& box = s.Box("box", {1, 2, 3}, {2, 4, 6});
    Bounds b = box.bounds();
    EXPECT_NEAR(b.min.x, 0.0f, kTolerance);
    EXPECT_NEAR(b.max.z, 6.0f, kTolerance);
    EXPECT_TRUE(b.Contains({1, 4, 0}));   // on the surface
    EXPECT_FALSE(b.Contains({1, 4.1f, 0}));
    box.transform().SetEulerAngles({0, 90, 0});  // x and z sizes swap
    b = box.bounds();
    EXPECT_NEAR(b.size().x, 6.0f, kTolerance);
    EXPECT_NEAR(b.size().z, 2.0f, kTolerance);
    SphereCollider& ball = s.Sphere("ball", {0, 0, 0}, 1.0f);
    ball.transform().SetLocalScale({1, 3, 2});  // the largest axis scales the radius: 0.5 * 3
    EXPECT_NEAR(ball.bounds().extents().y, 1.5f, kTolerance);
    EXPECT_NEAR(ball.bounds().extents().x, 1.5f, kTolerance);
}

}  // namespace
