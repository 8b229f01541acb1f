// Physics: the registry of colliders, the shape caches and the queries.
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Whether the ray may reach `box` within `maxDistance` (a cheap test before the exact one).
bool RayMayMeet(const Bounds& box, const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    // Slab test: enter and leave bound the stretch of the ray that lies inside all axes seen so
    // far. Along an axis where the box spans 2 to 4, a ray from 0 with direction 1 gives t1 = 2
    // and t2 = 4; with maxDistance 1, leave stays 1 and the box is rejected.
    float enter = 0.0f;
    float leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this axis would divide by almost zero, so it can only pass if its
        // origin already lies between the two faces.
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        float t1 = (box.min[i] - origin[i]) / direction[i];
        float t2 = (box.max[i] - origin[i]) / direction[i];
        // A negative direction reaches the max face first: from 5 with direction -1, the same box
        // gives t1 = 3 and t2 = 1.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

Physics::Physics(World& world) : world(world) {}

Physics::~Physics() = default;

LayerMask Physics::DefaultRaycastLayers() { return ~LayerMask::OfLayer(2); }

void Physics::OnFixedStep() { Simulate(world.time().fixedDeltaTime); }

// Registering twice is harmless. The new entry has no previous shape, so the next step places it
// rather than sweeping it, and clearing shapesValid makes the next refresh fill in its shape and
// trigger flag.
void Physics::Register(Collider& collider) {
    if (entryIndex.count(&collider)) return;
    Entry entry;
    entry.collider = &collider;
    entry.id = collider.instanceId();
    entry.body = collider.attachedRigidbody();
    entryIndex[&collider] = entries.size();
    entries.push_back(entry);
    shapesValid = false;
}

// Removes in constant time by copying the last entry into the gap, so entry indices and order
// don't survive a removal. With five entries, removing index 1 moves entry 4 there and re-points
// its index.
void Physics::RemoveEntry(std::size_t index) {
    entryIndex.erase(entries[index].collider);
    // For the last entry this must be skipped, since the assignment below would put the key just
    // erased back into entryIndex.
    if (index + 1 != entries.size()) {
        entries[index] = entries.back();
        entryIndex[entries[index].collider] = index;
    }
    entries.pop_back();
    shapesValid = false;
}

void Physics::Unregister(Collider& collider) {
    const auto it = entryIndex.find(&collider);
    if (it == entryIndex.end()) return;
    RemoveEntry(it->second);
    // Contacts of the leaving collider move from touching to pendingExits, so FindContacts can't
    // report the same exit again.
    for (auto pair = touching.begin(); pair != touching.end();) {
        if (pair->second.a == &collider || pair->second.b == &collider) {
            pendingExits.push_back(pair->second);
            pair = touching.erase(pair);
        } else {
            ++pair;
        }
    }
}

// Unregister comes first because it turns the collider's live contacts into pending exits, which
// are then picked out here. Afterwards pendingExits holds no pointer to this collider, which
// DeliverPendingExits would otherwise dereference.
void Physics::Forget(Collider& collider) {
    Unregister(collider);
    std::vector<Contact> owed;
    std::erase_if(pendingExits, [&](const Contact& c) {
        if (c.a != &collider && c.b != &collider) return false;
        owed.push_back(c);
        return true;
    });
    // Sent only after the erase has finished, because a hook may switch off another collider and
    // so append to pendingExits.
    for (const Contact& c : owed) DeliverOne(Phase::Exit, c);
}

void Physics::RefreshBodies() const {
    // bodiesRevision starts at 1 and bodiesAtRevision at 0, so the first call always does the
    // work.
    if (bodiesAtRevision == bodiesRevision && bodiesAtHierarchyRevision == world.hierarchyRevision()) return;
    bodiesAtRevision = bodiesRevision;
    bodiesAtHierarchyRevision = world.hierarchyRevision();
    for (Entry& e : entries) e.body = e.collider->attachedRigidbody();
}

void Physics::RefreshShapes() const {
    // Done before the early return, because an entry's body can change while no transform does.
    RefreshBodies();
    if (shapesValid && shapesAtRevision == world.transformRevision()) return;
    for (Entry& e : entries) {
        e.current = e.collider->worldShape();
        e.trigger = e.collider->isTrigger;
    }
    shapesAtRevision = world.transformRevision();
    shapesValid = true;
    // The grid is built from these shapes' bounds, so it goes stale with them and is rebuilt only
    // when a query next asks for it.
    gridValid = false;
}

const QueryGrid& Physics::Grid() const {
    RefreshShapes();
    if (!gridValid) {
        std::vector<Bounds> bounds;
        bounds.reserve(entries.size());
        // Bounds are pushed in the order of entries, so the indices the grid hands back can be
        // used directly on entries.
        for (const Entry& e : entries) bounds.push_back(e.current.bounds());
        queryGrid.Build(bounds);
        gridValid = true;
    }
    return queryGrid;
}

template <class F>
void Physics::ForEachSolidOnRay(const glm::vec3& origin, const glm::vec3& unit, float maxDistance, LayerMask mask,
                                const Rigidbody* ignoreBody, F&& visit) const {
    // The grid is searched by z range alone. From z = 5 with unit.z = -0.5 and maxDistance 10, the
    // end is 0 and the range 0 to 5; an unlimited ray runs to infinity on the side it points to,
    // and a ray level in z keeps the single value.
    float zFrom = origin.z;
    float zTo = origin.z;
    if (unit.z != 0.0f) {
        const float end = std::isfinite(maxDistance) ? origin.z + unit.z * maxDistance
                                                     : (unit.z > 0.0f ? kNoLimit : -kNoLimit);
        zFrom = std::min(zFrom, end);
        zTo = std::max(zTo, end);
    }
    Grid().ForEachInRange(zFrom, zTo, [&](std::uint32_t i) {
        const Entry& e = entries[i];
        if (e.collider->isTrigger || !mask.Contains(e.collider->layer())) return;
        // The null check matters: without it, a query with no ignoreBody would skip every collider
        // that has no body.
        if (ignoreBody && e.body == ignoreBody) return;
        visit(e);
    });
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, const Rigidbody* ignoreBody) const {
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
    const glm::vec3 unit = direction / length;
    ForEachSolidOnRay(origin, unit, maxDistance, mask, ignoreBody, [&](const Entry& e) {
        if (!RayMayMeet(e.current.bounds(), origin, unit, maxDistance)) return;
        if (const auto surface = CastRay(e.current, origin, unit, maxDistance)) {
            hits.push_back({origin + unit * surface->distance, surface->normal, surface->distance, e.collider});
        }
    });
    // Entries arrive in the grid's order, so the promised order comes from this sort; the id
    // settles equal distances and keeps the result repeatable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.collider->instanceId() < b.collider->instanceId());
    });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           LayerMask mask, const Rigidbody* ignoreBody) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    std::optional<RaycastHit> best;
    ForEachSolidOnRay(origin, unit, maxDistance, mask, ignoreBody, [&](const Entry& e) {
        // Each hit shortens the reach, so later boxes that begin beyond the best hit are dropped
        // before the exact test.
        const float reach = best ? best->distance : maxDistance;
        if (!RayMayMeet(e.current.bounds(), origin, unit, reach)) return;
        const auto surface = CastRay(e.current, origin, unit, reach);
        if (!surface) return;
        // On a tie the lower id replaces the current best: with ids 7 and 3 both reported at 2.5,
        // 3 is kept.
        if (!best || surface->distance < best->distance ||
            (surface->distance == best->distance && e.id < best->collider->instanceId())) {
            best = RaycastHit{origin + unit * surface->distance, surface->normal, surface->distance, e.collider};
        }
    });
    return best;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) const {
    std::vector<Collider*> found;
    // A radius of zero is accepted and probes a single point; negative and NaN radii find nothing.
    if (!(radius >= 0.0f)) return found;
    const WorldShape probe = WorldShape::Sphere(center, radius);
    const Bounds probeBounds = probe.bounds();
    Grid().ForEachInRange(center.z - radius, center.z + radius, [&](std::uint32_t i) {
        const Entry& e = entries[i];
        if (!mask.Contains(e.collider->layer())) return;
        // The grid narrows by z only, so this box test discards entries far off in x or y before
        // the costlier Penetrate.
        if (!probeBounds.Intersects(e.current.bounds())) return;
        if (Penetrate(probe, e.current)) found.push_back(e.collider);
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
    return found;
}

}  // namespace engine
