#pragma once
// Physics: the world's deterministic physics service. Colliders and bodies join it by themselves
// (it is added to the world by the first one); it steps inside every fixed step, after
// FixedUpdate, and sends the contact hooks there. Queries read the colliders as their transforms
// place them at the moment of the call.
//
// A step of `dt` seconds:
//   1. exits owed by colliders that left since the last step (disabled, deactivated) are sent;
//   2. every collider's shape is taken from its transform. A collider that was not taking part at
//      the last step, or whose centre moved more than kPlaceDistance since then, is placed where it
//      is; any other is swept from where it was at the last step to where it is now, whatever
//      moved it (its transform or its body);
//   3. every awake, non-kinematic body gains gravity and its forces, then moves by velocity × dt;
//      that motion and the transform's motion since the last step are swept in sub-steps against
//      the solid colliders where they now are: at each overlap the body is pushed out along the
//      shallowest direction and loses the part of its velocity pointing into the collider;
//   4. contacts: two colliders touch when, with at least one of them on a body (two static
//      colliders never touch) and not both on the same body, they are within kContactSkin of
//      each other now, or overlapped at some point of their sweeps. Pairs that begin touching get
//      enter, pairs that stop get exit, and trigger pairs that go on get stay (from the step after
//      their enter on). A pair with a trigger gives trigger hooks, two solids collision hooks;
//   5. hooks go to both sides (each collider's object, and its body's object when that is another
//      one), in this order: exits, then enters, then stays; within each, by the instance ids of
//      the two colliders (the lower first). Same inputs, same hooks in the same order.
//
// Contact points: one per contact, the centre of the overlap (see Penetrate in WorldShape.h);
// the normal points toward the side that receives it.
//
// No tunnelling: a sweep is cut into sub-steps no longer than half the thinnest shape involved
// (at most kMaxSweepSteps of them), so a collider moving up to kPlaceDistance in one step meets
// anything at least 2 × kPlaceDistance / kMaxSweepSteps (0.3125) units thick in its path. A
// contact that only grazes a corner for less than one sub-step can be missed.

#include "engine/core/LayerMask.h"
#include "engine/core/WorldService.h"
#include "engine/physics/QueryGrid.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/WorldShape.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class World;

class Physics final : public WorldService {
public:
    // Beyond this a collider's motion between two steps is a placement, not a sweep (units).
    static constexpr float kPlaceDistance = 10.0f;
    // Colliders this close (units) count as touching, so a body resting on a box stays in contact.
    static constexpr float kContactSkin = 0.01f;
    static constexpr int kMaxSweepSteps = 64;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Every layer but "Ignore Raycast" (index 2): what a ray cast sees unless told otherwise.
    static LayerMask DefaultRaycastLayers();

    // Units per second squared; (0, -9.81, 0) unless the tuning sets another.
    const glm::vec3& gravity() const { return gravityAcceleration; }
    void SetGravity(const glm::vec3& g) { gravityAcceleration = g; }

    // --- queries (solid colliders only for rays; overlaps include triggers)
    // The nearest solid collider on a layer of `mask` that the ray meets within `maxDistance`,
    // skipping the colliders of `ignoreBody`. A collider the ray starts inside is not met. Equal
    // distances go to the lower instance id. A zero direction meets nothing.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kNoLimit,
                                      LayerMask mask = DefaultRaycastLayers(),
                                      const Rigidbody* ignoreBody = nullptr) const;
    // Every such collider, nearest first (then by instance id).
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kNoLimit, LayerMask mask = DefaultRaycastLayers(),
                                       const Rigidbody* ignoreBody = nullptr) const;
    // Every collider (triggers included) on a layer of `mask` that the sphere touches or holds,
    // by instance id (the order the colliders were made in).
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask mask = LayerMask::Everything()) const;

    // --- stepping
    // One step of `seconds` (the fixed step calls it with fixedDeltaTime).
    void Simulate(float seconds);
    void OnFixedStep() override;

    // --- for Collider and Rigidbody
    void Register(Collider& collider);
    // The collider stops taking part; its contacts end with exits at the next step.
    void Unregister(Collider& collider);
    // The collider is being destroyed: exits it still owes are sent now, while it exists.
    void Forget(Collider& collider);
    void BodiesChanged() { ++bodiesRevision; }

private:
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t id = 0;
        WorldShape previous;  // at the last step's contacts
        WorldShape current;
        bool hasPrevious = false;
        Rigidbody* body = nullptr;
        bool trigger = false;
        glm::vec3 velocity{0.0f};  // units per second over the step
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // lower instance id first
    struct Contact {
        Collider* a = nullptr;  // the lower instance id
        Collider* b = nullptr;
        bool trigger = false;
        Penetration overlap;  // normal toward a
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Contact contact;
    };

    // Physics.cpp: registry and caches
    void RefreshBodies() const;
    void RefreshShapes() const;
    // Shapes current, and the grid built over them.
    const QueryGrid& Grid() const;
    template <class F> void ForEachSolidOnRay(const glm::vec3& origin, const glm::vec3& unit, float maxDistance,
                                              LayerMask mask, const Rigidbody* ignoreBody, F&& visit) const;
    void RemoveEntry(std::size_t index);

    // Physics_Step.cpp
    void PlaceOrKeepPrevious();
    void AccelerateBodies(float dt);
    std::vector<SweepAndPrune::Item> SweptItems() const;
    void MoveBody(Rigidbody& body, const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& obstacles);
    void SweepBody(const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& obstacles,
                   const glm::vec3& move, glm::vec3& velocity, glm::vec3& correction);
    void MoveBodies(const std::vector<SweepAndPrune::Pair>& pairs);
    std::optional<Penetration> Touch(const Entry& a, const Entry& b) const;

    // Physics_Contacts.cpp
    void FindContacts(const std::vector<SweepAndPrune::Pair>& pairs, float dt);
    void DeliverPendingExits();
    void Deliver(const std::vector<Event>& events);
    void DeliverOne(Phase phase, const Contact& contact);

    World& world;
    glm::vec3 gravityAcceleration{0.0f, -9.81f, 0.0f};

    // Caches, refreshed when what they depend on changed (queries are const).
    mutable std::vector<Entry> entries;
    std::unordered_map<const Collider*, std::size_t> entryIndex;
    mutable std::uint64_t shapesAtRevision = 0;
    mutable bool shapesValid = false;
    mutable QueryGrid queryGrid;
    mutable bool gridValid = false;
    std::uint64_t bodiesRevision = 1;
    mutable std::uint64_t bodiesAtRevision = 0;
    mutable std::uint64_t bodiesAtHierarchyRevision = 0;

    std::map<PairKey, Contact> touching;
    std::vector<Contact> pendingExits;
    std::map<PairKey, Penetration> sweptTouches;  // this step's overlaps found while moving bodies
    std::unordered_map<const Rigidbody*, glm::vec3> plannedMoves;  // this step's velocity × dt
    SweepAndPrune broadPhase;
};

}  // namespace engine
