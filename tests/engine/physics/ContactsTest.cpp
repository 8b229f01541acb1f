// Contacts in the fixed step: landing and resting, side hits, sweeps against placement,
// triggers and their order, kinematic bodies, static pairs, and the same run twice.
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using qv::test::PhysicsScene;
using Log = std::vector<std::string>;

namespace {

constexpr float kTolerance = 0.02f;  // a contact skin and a little

int Count(const Log& log, const std::string& line) { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

// The ground of a segment: top at y = 0, 15 wide, 60 long.
BoxCollider& Ground(PhysicsScene& s) { return s.Box("ground", {0, -0.5f, 0}, {15, 1, 60}); }

TEST(Contacts, ABodyLandsOnABoxAndRestsWithOneEnterAndNoExit) {
    PhysicsScene s;
    BoxCollider& ground = Ground(s);
    Rigidbody& hero = s.Hero({0, 3, 0});
    s.Log(hero, "hero");
    s.Log(ground, "ground");
    // A 3-unit fall under 9.81 takes sqrt(2 * 3 / 9.81) = 0.78 s, 40 steps; 300 steps is 6 s.
    s.Step(300);
    // The ground was made first: its side is told first.
    EXPECT_EQ(s.log, (Log{"ground.CollisionEnter(heroCollider)", "hero.CollisionEnter(ground)"}));
    EXPECT_NEAR(hero.position().y, 0.0f, kTolerance);
    EXPECT_NEAR(hero.velocity().y, 0.0f, 0.2f);  // at most one step of gravity, 9.81 * 0.02
}

TEST(Contacts, TheLandingContactIsUnderTheFeetWithTheNormalUp) {
    PhysicsScene s;
    Ground(s);
    Rigidbody& hero = s.Hero({0, 1, 0});
    auto& log = s.Log(hero, "hero");
    s.Step(60);
    ASSERT_EQ(log.lastContacts.size(), 1u);
    const ContactPoint& p = log.lastContacts[0];
    EXPECT_NEAR(p.point.y, 0.0f, kTolerance);  // on the ground's top face
    EXPECT_NEAR(p.point.x, 0.0f, kTolerance);  // under the middle of the feet
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);      // from the ground toward the hero
    // In the collider's own space the point is at its bottom: y below -0.4 of the unit box.
    const glm::vec3 q = p.thisCollider->transform().InverseTransformPoint(p.point);
    EXPECT_LT(q.y, -0.4f);
}

TEST(Contacts, ASideHitGivesThePointOnTheSideAndStopsTheBody) {
    PhysicsScene s;
    BoxCollider& wall = s.Box("wall", {3, 1.5f, 0}, {1, 3, 1});  // its left face at x = 2.5
    Rigidbody& hero = s.Hero({0, 0, 0});
    hero.useGravity = false;
    hero.SetVelocity({20, 0, 0});
    auto& log = s.Log(hero, "hero");
    s.Step(10);  // 20 u/s reaches the face (1.9 units away) in 0.095 s, the fifth step
    ASSERT_EQ(log.lastContacts.size(), 1u);
    const ContactPoint& p = log.lastContacts[0];
    EXPECT_NEAR(p.point.x, 2.5f, kTolerance);
    EXPECT_NEAR(p.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(log.lastRelativeVelocity.x, 20.0f, 1e-3f);  // hero minus wall
    const glm::vec3 q = p.thisCollider->transform().InverseTransformPoint(p.point);
    EXPECT_GT(q.x, 0.05f);                 // the hero's right side
    EXPECT_GT(q.y, -0.4f);                 // not its bottom
    EXPECT_NEAR(hero.position().x, 1.9f, kTolerance);  // 2.5 - 0.6: against the face, not in it
    EXPECT_NEAR(hero.velocity().x, 0.0f, 1e-4f);
    EXPECT_EQ(wall.transform().position().x, 3.0f);
}

// A box 1 unit long crosses the hero's lane in one step; how it got there decides.
struct PassCase {
    const char* name;
    float from;  // z of the box's centre at the step before
    float to;    // z at the step
    enum How { Moved, Shown, Enabled } how;
    bool touches;
};

class BoxThroughARestingBody : public ::testing::TestWithParam<PassCase> {};

TEST_P(BoxThroughARestingBody, GivesEnterThenExitOnlyWhenSwept) {
    const PassCase c = GetParam();
    PhysicsScene s;
    Ground(s);
    Rigidbody& hero = s.Hero({0, 0, 0});
    s.Log(hero, "hero");
    BoxCollider& box = s.Box("box", {0, 1.5f, c.from}, {1, 3, 1});
    if (c.how == PassCase::Shown) box.gameObject().SetActive(false);
    if (c.how == PassCase::Enabled) box.SetEnabled(false);
    s.Step(20);  // the hero settles on the ground
    s.log.clear();

    box.transform().SetPosition({0, 1.5f, c.to});
    if (c.how == PassCase::Shown) box.gameObject().SetActive(true);
    if (c.how == PassCase::Enabled) box.SetEnabled(true);
    s.Step();
    const Log afterPass = s.log;
    s.Step();
    std::erase_if(s.log, [](const std::string& line) { return line.find("(box)") == std::string::npos; });
    if (c.touches) {
        EXPECT_EQ(afterPass, (Log{"hero.CollisionEnter(box)"}));
        EXPECT_EQ(s.log, (Log{"hero.CollisionEnter(box)", "hero.CollisionExit(box)"}));
    } else {
        EXPECT_TRUE(s.log.empty()) << s.log.front();
    }
    EXPECT_NEAR(hero.position().z, 0.0f, 1e-4f);  // a box moved by its transform pushes nothing
}

// The hero spans z -0.5..0.5; the box ends 0.4 behind it. From 1.6 it never overlaps at either end.
INSTANTIATE_TEST_SUITE_P(Cases, BoxThroughARestingBody,
                         ::testing::Values(PassCase{"moved3", 1.6f, -1.4f, PassCase::Moved, true},
                                           PassCase{"shownBeyond", 1.6f, -1.4f, PassCase::Shown, false},
                                           PassCase{"enabledBeyond", 1.6f, -1.4f, PassCase::Enabled, false},
                                           PassCase{"moved50", 25.0f, -25.0f, PassCase::Moved, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, TwoStaticCollidersNeverTouch) {
    PhysicsScene s;
    BoxCollider& a = s.Box("a", {0, 0, 0}, {1, 1, 1});
    BoxCollider& b = s.Box("b", {0, 0, 5}, {1, 1, 1});
    s.Log(a, "a");
    s.Log(b, "b");
    SphereCollider& trigger = s.Sphere("trigger", {0, 0, 0}, 1.0f);
    trigger.isTrigger = true;
    s.Log(trigger, "trigger");
    s.Step();
    b.transform().SetPosition({0, 0, 0.2f});  // into a and the trigger
    s.Step(3);
    EXPECT_TRUE(s.log.empty());
}

TEST(Contacts, TriggerEnterStayExitInOrderOnBothSides) {
    PhysicsScene s;
    Rigidbody& hero = s.Hero({0, 0, 0});
    hero.isKinematic = true;
    s.Log(hero, "hero");
    SphereCollider& coin = s.Sphere("coin", {0, 1, 3}, 0.6f);
    coin.isTrigger = true;
    s.Log(coin, "coin");
    // The coin comes 1 unit per step: overlapping while its z is within 0.5 + 0.6 = 1.1 of 0,
    // at z = 1, 0 and -1.
    for (int step = 0; step < 6; ++step) {
        coin.transform().SetPosition({0, 1, 2.0f - static_cast<float>(step)});
        s.Step();
    }
    EXPECT_EQ(s.log, (Log{"hero.TriggerEnter(coin)", "coin.TriggerEnter(heroCollider)",  // z = 1
                          "hero.TriggerStay(coin)", "coin.TriggerStay(heroCollider)",    // z = 0
                          "hero.TriggerStay(coin)", "coin.TriggerStay(heroCollider)",    // z = -1
                          "hero.TriggerExit(coin)", "coin.TriggerExit(heroCollider)"}));  // z = -2
}

TEST(Contacts, ATriggerDeactivatedWhileInsideGivesTheOtherSideAnExit) {
    PhysicsScene s;
    Rigidbody& hero = s.Hero({0, 0, 0});
    hero.isKinematic = true;
    s.Log(hero, "hero");
    SphereCollider& coin = s.Sphere("coin", {0, 1, 0}, 0.6f);
    coin.isTrigger = true;
    s.Log(coin, "coin");
    s.Step();
    s.log.clear();
    coin.gameObject().SetActive(false);
    s.Step(3);
    EXPECT_EQ(s.log, (Log{"hero.TriggerExit(coin)"}));  // once, and the hidden coin hears nothing
    s.log.clear();
    coin.gameObject().SetActive(true);
    s.Step();
    EXPECT_EQ(s.log, (Log{"hero.TriggerEnter(coin)", "coin.TriggerEnter(heroCollider)"}));
}

TEST(Contacts, AColliderDestroyedWhileTouchingGivesTheExitBeforeItGoes) {
    PhysicsScene s;
    BoxCollider& ground = Ground(s);
    Rigidbody& hero = s.Hero({0, 0, 0});
    s.Log(hero, "hero");
    s.Step(5);
    s.world().Destroy(ground.gameObject());
    s.Step();  // destroyed at the end of this frame
    EXPECT_EQ(s.log, (Log{"hero.CollisionEnter(ground)", "hero.CollisionExit(ground)"}));
    s.Step(2);
    EXPECT_EQ(Count(s.log, "hero.CollisionExit(ground)"), 1);
}

TEST(Contacts, AKinematicBodyReportsContactsAndIsNotPushed) {
    PhysicsScene s;
    Rigidbody& hero = s.Hero({0, 0, 0});
    hero.isKinematic = true;
    s.Log(hero, "hero");
    BoxCollider& barrier = s.Box("barrier", {0, 1, 0.9f}, {1, 2, 1});  // 0.1 into the hero
    s.Log(barrier, "barrier");
    s.Step(3);
    EXPECT_EQ(s.log, (Log{"hero.CollisionEnter(barrier)", "barrier.CollisionEnter(heroCollider)"}));
    EXPECT_EQ(hero.position(), glm::vec3(0.0f));
    barrier.transform().SetPosition({0, 1, 4});
    s.Step();
    EXPECT_EQ(Count(s.log, "hero.CollisionExit(barrier)"), 1);
    EXPECT_EQ(Count(s.log, "barrier.CollisionExit(heroCollider)"), 1);
}

TEST(Contacts, ASleepingBodyStaysInContactAndDoesNotFall) {
    PhysicsScene s;
    Ground(s);
    Rigidbody& hero = s.Hero({0, 0, 0});
    s.Log(hero, "hero");
    s.Step(5);
    hero.Sleep();
    hero.transform().SetPosition({0, 2, 0});  // lifted by the game's own code, asleep
    s.Step(20);
    EXPECT_EQ(hero.position().y, 2.0f);
    EXPECT_EQ(s.log, (Log{"hero.CollisionEnter(ground)", "hero.CollisionExit(ground)"}));
    hero.AddForce({0, -14, 0}, ForceMode::VelocityChange);  // wakes it; it falls back
    s.Step(30);
    EXPECT_FALSE(hero.IsSleeping());
    EXPECT_NEAR(hero.position().y, 0.0f, kTolerance);
    EXPECT_EQ(Count(s.log, "hero.CollisionEnter(ground)"), 2);
}

// A drop at 60 units/s (a roll in the air at full speed) onto ground half a unit thick moves 1.2
// units a step: more than the ground is thick, so only the sweep stops it.
TEST(Contacts, AFastFallDoesNotTunnelThroughThinGround) {
    PhysicsScene s;
    s.Box("ground", {0, -0.25f, 0}, {15, 0.5f, 60});
    Rigidbody& hero = s.Hero({0, 5, 0});
    hero.SetVelocity({0, -60, 0});
    s.Step(30);
    EXPECT_NEAR(hero.position().y, 0.0f, kTolerance);
}

std::vector<std::string> RunOnce(glm::vec3& heroEnd) {
    PhysicsScene s;
    Ground(s);
    Rigidbody& hero = s.Hero({0, 4, 0});
    s.Log(hero, "hero");
    hero.SetVelocity({3, 0, 0});
    for (int i = 0; i < 8; ++i) {
        BoxCollider& b = s.Box("b" + std::to_string(i), {2.0f * i - 6, 1, 10.0f + 3 * i}, {1, 2, 1});
        s.Log(b, "b" + std::to_string(i));
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (BoxCollider* b : s.world().FindObjectsOfType<BoxCollider>()) {
            if (b->name()[0] == 'b') b->transform().Translate({0, 0, -0.5f});
        }
        s.Step();
    }
    heroEnd = hero.position();
    return s.log;
}

TEST(Contacts, TheSameInputsGiveTheSameHooksAndPlaces) {
    glm::vec3 first(0.0f);
    glm::vec3 second(0.0f);
    const Log a = RunOnce(first);
    const Log b = RunOnce(second);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
}

}  // namespace
