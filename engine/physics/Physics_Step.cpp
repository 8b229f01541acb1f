// Physics: one step — placing or sweeping colliders, moving bodies, finding contacts.
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

bool Moves(const Rigidbody* body) { return body && !body->isKinematic && !body->IsSleeping(); }

// The shape part way (t in [0, 1]) from where it was to where it is. Orientation and size are
// those of the end: between two steps of 0.02 s a turn is small, and the centre's path is what
// decides whether two colliders met.
WorldShape Between(const WorldShape& from, const WorldShape& to, float t) {
    WorldShape s = to;
    s.center = from.center + (to.center - from.center) * t;
    return s;
}

// Sub-steps for a motion of `distance` past shapes at least `thickness` thick: each no longer
// than half of it, so nothing thicker than that is stepped over.
int SweepSteps(float distance, float thickness) {
    const float step = std::max(0.5f * thickness, 2.0f * Physics::kPlaceDistance / Physics::kMaxSweepSteps);
    const float steps = std::ceil(distance / step);
    return std::clamp(static_cast<int>(steps), 1, Physics::kMaxSweepSteps);
}

// Moves a body out of an overlap and takes away the velocity into the surface. Ground (a surface
// facing within 45 degrees of up) lifts the body straight up and stops only its fall, so a body
// stands on a slope without sliding down it, and a ramp moving under it lifts it without pushing
// it back along the track. Anything steeper pushes along its normal.
glm::vec3 PushOut(const Penetration& overlap, glm::vec3& velocity) {
    constexpr float kGroundNormalY = 0.70710678f;  // cos 45 degrees
    if (overlap.normal.y >= kGroundNormalY) {
        if (velocity.y < 0.0f) velocity.y = 0.0f;
        return {0.0f, overlap.depth / overlap.normal.y, 0.0f};
    }
    const float into = glm::dot(velocity, overlap.normal);
    if (into < 0.0f) velocity -= overlap.normal * into;
    return overlap.normal * overlap.depth;
}

}  // namespace

void Physics::Simulate(float seconds) {
    const float dt = seconds > 0.0f ? seconds : 0.0f;
    DeliverPendingExits();
    shapesValid = false;
    RefreshShapes();
    PlaceOrKeepPrevious();
    AccelerateBodies(dt);
    const std::vector<SweepAndPrune::Item> items = SweptItems();
    const std::vector<SweepAndPrune::Pair> pairs = broadPhase.FindPairs(items);
    sweptTouches.clear();
    MoveBodies(pairs);
    FindContacts(pairs, dt);
}

void Physics::PlaceOrKeepPrevious() {
    for (Entry& e : entries) {
        if (!e.hasPrevious || glm::distance(e.previous.center, e.current.center) > kPlaceDistance) {
            e.previous = e.current;
            e.hasPrevious = true;
        }
    }
}

void Physics::AccelerateBodies(float dt) {
    plannedMoves.clear();
    std::unordered_set<Rigidbody*> seen;
    std::vector<Rigidbody*> bodies;
    for (const Entry& e : entries) {
        if (e.body && seen.insert(e.body).second) bodies.push_back(e.body);
    }
    std::sort(bodies.begin(), bodies.end(),
              [](const Rigidbody* a, const Rigidbody* b) { return a->instanceId() < b->instanceId(); });
    for (Rigidbody* body : bodies) {
        const glm::vec3 pushed = body->TakeAcceleration();
        if (!Moves(body)) continue;
        glm::vec3 v = body->velocity() + (pushed + (body->useGravity ? gravityAcceleration : glm::vec3(0.0f))) * dt;
        body->SetVelocityFromPhysics(v);
        plannedMoves[body] = v * dt;
        const glm::vec3 spin = body->angularVelocity();
        const float angle = glm::length(spin) * dt;
        if (!body->freezeRotation && angle > 0.0f) {
            Transform& t = body->transform();
            t.SetRotation(glm::normalize(glm::angleAxis(angle, spin / glm::length(spin)) * t.rotation()));
        }
    }
    // A turn changed shapes; refresh before sweeping.
    RefreshShapes();
}

std::vector<SweepAndPrune::Item> Physics::SweptItems() const {
    std::vector<SweepAndPrune::Item> items(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        Bounds swept = e.previous.bounds().Union(e.current.bounds());
        if (const auto planned = plannedMoves.find(e.body); planned != plannedMoves.end()) {
            swept = swept.Union(e.current.MovedBy(planned->second).bounds());
        }
        items[i] = {swept.Expanded(kContactSkin), e.id, e.body ? e.body->instanceId() : 0, e.body != nullptr};
    }
    return items;
}

void Physics::MoveBodies(const std::vector<SweepAndPrune::Pair>& pairs) {
    // Each moving body with its own solid colliders and the solid colliders it may run into.
    std::map<std::uint64_t, Rigidbody*> moving;  // by instance id, so bodies move in a stable order
    for (const auto& [body, move] : plannedMoves) moving[body->instanceId()] = const_cast<Rigidbody*>(body);
    for (const auto& [id, body] : moving) {
        std::vector<std::uint32_t> own;
        std::vector<std::uint32_t> obstacles;
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            if (entries[i].body == body && !entries[i].trigger) own.push_back(i);
        }
        for (const auto& [i, j] : pairs) {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            if (a.trigger || b.trigger) continue;
            if (a.body == body) obstacles.push_back(j);
            if (b.body == body) obstacles.push_back(i);
        }
        std::sort(obstacles.begin(), obstacles.end(), [&](std::uint32_t x, std::uint32_t y) { return entries[x].id < entries[y].id; });
        obstacles.erase(std::unique(obstacles.begin(), obstacles.end()), obstacles.end());
        MoveBody(*body, own, obstacles);
    }
}

void Physics::MoveBody(Rigidbody& body, const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& obstacles) {
    const glm::vec3 move = plannedMoves[&body];
    // Entries' velocities over the step, before the contacts take any of it away.
    for (const std::uint32_t k : own) entries[k].velocity = body.velocity();
    glm::vec3 velocity = body.velocity();
    glm::vec3 correction(0.0f);
    if (!own.empty()) SweepBody(own, obstacles, move, velocity, correction);
    body.SetVelocityFromPhysics(velocity);
    Transform& t = body.transform();
    t.SetPosition(t.position() + move + correction);
    for (Entry& e : entries) {
        if (e.body == &body) e.current = e.collider->worldShape();
    }
    shapesAtRevision = world.transformRevision();
    gridValid = false;
}

void Physics::SweepBody(const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& obstacles,
                        const glm::vec3& move, glm::vec3& velocity, glm::vec3& correction) {
    float distance = 0.0f;
    float thickness = std::numeric_limits<float>::infinity();
    for (const std::uint32_t k : own) {
        distance = std::max(distance, glm::length(entries[k].current.center + move - entries[k].previous.center));
        thickness = std::min(thickness, entries[k].current.thickness());
    }
    for (const std::uint32_t o : obstacles) thickness = std::min(thickness, entries[o].current.thickness());
    const int steps = SweepSteps(distance, thickness);
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        for (const std::uint32_t k : own) {
            const Entry& self = entries[k];
            WorldShape shape = Between(self.previous, self.current, t).MovedBy(move * t + correction);
            for (const std::uint32_t o : obstacles) {
                const Entry& other = entries[o];
                const auto overlap = Penetrate(shape, other.current);
                if (!overlap || overlap->depth <= 0.0f) continue;
                const glm::vec3 push = PushOut(*overlap, velocity);
                correction += push;
                shape = shape.MovedBy(push);
                const PairKey key = self.id < other.id ? PairKey{self.id, other.id} : PairKey{other.id, self.id};
                Penetration seen = *overlap;
                if (self.id > other.id) seen.normal = -seen.normal;  // stored toward the lower id
                sweptTouches.emplace(key, seen);
            }
        }
    }
}

std::optional<Penetration> Physics::Touch(const Entry& a, const Entry& b) const {
    // Where they are now, with the skin.
    if (auto now = Penetrate(a.current.Inflated(kContactSkin), b.current)) {
        now->depth -= kContactSkin;
        return now;
    }
    // Where they passed: the relative motion in sub-steps.
    const glm::vec3 relative = (a.current.center - a.previous.center) - (b.current.center - b.previous.center);
    const int steps = SweepSteps(glm::length(relative), std::min(a.current.thickness(), b.current.thickness()));
    for (int s = 1; s < steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        auto passed = Penetrate(Between(a.previous, a.current, t), Between(b.previous, b.current, t));
        if (passed && passed->depth > 0.0f) return passed;
    }
    return std::nullopt;
}

}  // namespace engine
