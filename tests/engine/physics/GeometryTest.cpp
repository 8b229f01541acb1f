// The narrow phase: overlap depth, normal and contact point of the shape pairs, and the broad
// phase's pairs against a brute-force check.
#include "engine/core/Random.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/WorldShape.h"
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <set>

using namespace engine;
using qv::test::PhysicsScene;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(Penetrate, ShapePairsGiveDepthNormalAndTheCentreOfTheOverlap) {
    struct Case {
        const char* what;
        WorldShape a;
        WorldShape b;
        float depth;
        glm::vec3 normal;  // moves a out of b
        glm::vec3 point;
    };
    const Case cases[] = {
        // a: x -1..1, y 0.8..2.8; b: x 0..4, y -1..1. Overlap x 0..1, y 0.8..1, z -1..1.
        {"box on box", WorldShape::Box({0, 1.8f, 0}, {1, 1, 1}), WorldShape::Box({2, 0, 0}, {2, 1, 1}), 0.2f,
         {0, 1, 0}, {0.5f, 0.9f, 0}},
        // a's right face 0.3 into b's left face; overlap x 1.7..2, y -0.5..0.5.
        {"box into a side", WorldShape::Box({1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}), WorldShape::Box({3, 0, 0}, {1.3f, 2, 2}),
         0.3f, {-1, 0, 0}, {1.85f, 0, 0}},
        // Centres 1.5 apart, radii 1 and 1: 0.5 deep, the point half way through.
        {"sphere on sphere", WorldShape::Sphere({0, 1.5f, 0}, 1), WorldShape::Sphere({0, 0, 0}, 1), 0.5f, {0, 1, 0},
         {0, 0.75f, 0}},
        // Sphere of radius 1 at y 1.6 over a box top at y 1: 0.4 deep.
        {"sphere on box", WorldShape::Sphere({0, 1.6f, 0}, 1), WorldShape::Box({0, 0, 0}, {2, 1, 2}), 0.4f, {0, 1, 0},
         {0, 0.8f, 0}},
        {"box under sphere", WorldShape::Box({0, 0, 0}, {2, 1, 2}), WorldShape::Sphere({0, 1.6f, 0}, 1), 0.4f,
         {0, -1, 0}, {0, 0.8f, 0}},
    };
    for (const Case& c : cases) {
        const auto p = Penetrate(c.a, c.b);
        ASSERT_TRUE(p) << c.what;
        EXPECT_NEAR(p->depth, c.depth, kTolerance) << c.what;
        ExpectNear(p->normal, c.normal, kTolerance, c.what);
        ExpectNear(p->point, c.point, kTolerance, c.what);
    }
    EXPECT_FALSE(Penetrate(WorldShape::Box({0, 2.01f, 0}, {1, 1, 1}), WorldShape::Box({0, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(Penetrate(WorldShape::Sphere({1.8f, 1.8f, 0}, 1), WorldShape::Box({0, 0, 0}, {1, 1, 1})))
        << "beyond the corner, though inside the box's bounds grown by the radius";
}

TEST(Penetrate, ARotatedBoxSeparatesAlongItsOwnFace) {
    // A box turned 45 degrees about z: its corner reaches 1.414 along x; a box from x 1.2 overlaps
    // its bounds but only the turned faces decide.
    WorldShape diamond = WorldShape::Box({0, 0, 0}, {1, 1, 1});
    const glm::quat q = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    diamond.axes = {q * glm::vec3(1, 0, 0), q * glm::vec3(0, 1, 0), q * glm::vec3(0, 0, 1)};
    EXPECT_FALSE(Penetrate(WorldShape::Box({2.2f, 1.2f, 0}, {1, 0.2f, 1}), diamond));
    const auto p = Penetrate(WorldShape::Box({2.3f, 0, 0}, {1, 1, 1}), diamond);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->depth, 0.1142f, 1e-3f);  // 1.414 + 1 - 2.3
    EXPECT_NEAR(p->normal.x, 1.0f, kTolerance);
}

TEST(Penetrate, ABodyOnATiltedRampRestsOnItsFeet) {
    PhysicsScene s;
    BoxCollider& ramp = s.Box("ramp", {0, 0, 0}, {5, 1, 20});
    ramp.transform().SetEulerAngles({-10, 0, 0});  // climbs toward +z
    Rigidbody& hero = s.Hero({0, 3, 0});
    hero.freezeRotation = true;
    auto& log = s.Log(hero, "hero");
    s.Step(100);
    ASSERT_EQ(log.lastContacts.size(), 1u);
    const ContactPoint& p = log.lastContacts[0];
    const glm::vec3 q = p.thisCollider->transform().InverseTransformPoint(p.point);
    EXPECT_LT(q.y, -0.4f);  // under the hero, so a landing, not a face hit
    EXPECT_NEAR(glm::dot(p.normal, ramp.transform().up()), 1.0f, 1e-3f);
    // It stands where it landed, neither sliding down nor pushed along the slope: its uphill
    // foot edge (z = 0.5) on the top face, which is 0.5 / cos 10 + 0.5 tan 10 = 0.596 high there.
    EXPECT_NEAR(hero.position().z, 0.0f, 1e-4f);
    const float standing = 0.5f / std::cos(glm::radians(10.0f)) + 0.5f * std::tan(glm::radians(10.0f));
    EXPECT_NEAR(hero.position().y, standing, 0.02f);
    // The track brings the ramp 0.5 a step for 10 steps: the hero climbs 5 tan 10 = 0.88 and stays at z = 0.
    for (int i = 0; i < 10; ++i) {
        ramp.transform().Translate({0, 0, -0.5f}, Space::World);
        s.Step();
    }
    EXPECT_NEAR(hero.position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(hero.position().y, standing + 5.0f * std::tan(glm::radians(10.0f)), 0.02f);
}

TEST(SweepAndPrune, FindsExactlyThePairsThatBruteForceFinds) {
    engine::Random random(7);
    std::vector<SweepAndPrune::Item> items;
    for (std::uint64_t id = 1; id <= 300; ++id) {
        const glm::vec3 c(random.Range(-8.0f, 8.0f), random.Range(-1.0f, 5.0f), random.Range(-20.0f, 340.0f));
        const glm::vec3 e(random.Range(0.3f, 2.0f), random.Range(0.3f, 2.0f), random.Range(0.3f, id % 10 == 0 ? 30.0f : 3.0f));
        const bool withBody = id % 25 == 0;
        items.push_back({Bounds::FromCenterExtents(c, e), id, withBody ? id / 50 + 1 : 0, withBody});
    }
    SweepAndPrune broadPhase;
    for (int round = 0; round < 3; ++round) {
        std::set<std::pair<std::uint64_t, std::uint64_t>> expected;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const auto& a = items[i];
                const auto& b = items[j];
                if (!a.withBody && !b.withBody) continue;
                if (a.group != 0 && a.group == b.group) continue;
                if (a.bounds.Intersects(b.bounds)) expected.insert({a.id, b.id});
            }
        }
        std::set<std::pair<std::uint64_t, std::uint64_t>> found;
        for (const auto& [i, j] : broadPhase.FindPairs(items)) {
            found.insert({std::min(items[i].id, items[j].id), std::max(items[i].id, items[j].id)});
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found, expected) << "round " << round;
        // The track moves everything toward -z, unevenly, so the kept order needs repair.
        for (auto& item : items) {
            const float dz = -random.Range(0.0f, 6.0f);
            item.bounds.min.z += dz;
            item.bounds.max.z += dz;
        }
    }
}

}  // namespace
