// Physics: which pairs touch, and the hooks that tell both sides.
#include "engine/physics/Physics.h"

#include "engine/core/ContactDispatch.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Runs at the end of a step, once MoveBodies has settled the current shapes, and compares this
// step's pairs with those in touching to decide which hooks are due.
void Physics::FindContacts(const std::vector<SweepAndPrune::Pair>& pairs, float dt) {
    for (Entry& e : entries) {
        // Entries of bodies in plannedMoves got their velocity in MoveBody, before contacts
        // reduced it. The rest take it from their centre's travel: 0.1 units in 0.02 s is 5 units
        // per second. A zero-length step gives zero instead of a division by zero.
        if (!plannedMoves.count(e.body)) {
            e.velocity = dt > 0.0f ? (e.current.center - e.previous.center) / dt : glm::vec3(0.0f);
        }
    }
    std::map<PairKey, Contact> now;
    for (const auto& [i, j] : pairs) {
        // Lower id first, whatever order the broad phase used, so a pair has the same key in every
        // step and the normal points toward a.
        const Entry& first = entries[i].id < entries[j].id ? entries[i] : entries[j];
        const Entry& second = &first == &entries[i] ? entries[j] : entries[i];
        const PairKey key{first.id, second.id};
        std::optional<Penetration> overlap = Touch(first, second);
        // Being pushed out may have left the body clear of what it hit, so an overlap recorded
        // during its sweep still counts as a touch.
        if (!overlap) {
            const auto swept = sweptTouches.find(key);
            if (swept != sweptTouches.end()) overlap = swept->second;
        }
        if (!overlap) continue;
        now.emplace(key, Contact{first.collider, second.collider, first.trigger || second.trigger, *overlap,
                                 first.velocity, second.velocity});
    }
    std::vector<Event> exits;
    std::vector<Event> enters;
    std::vector<Event> stays;
    for (const auto& [key, contact] : touching) {
        const auto still = now.find(key);
        // A pair that turned from trigger to solid (or back) ends and begins again.
        if (still == now.end() || still->second.trigger != contact.trigger) exits.push_back({Phase::Exit, contact});
    }
    for (const auto& [key, contact] : now) {
        const auto before = touching.find(key);
        if (before == touching.end() || before->second.trigger != contact.trigger) {
            enters.push_back({Phase::Enter, contact});
        } else if (contact.trigger) {
            stays.push_back({Phase::Stay, contact});
        }
    }
    // State is settled before any hook runs: a hook that disables a collider reaches Unregister,
    // which must find this step's pairs in touching and may reorder entries.
    touching = std::move(now);
    for (Entry& e : entries) e.previous = e.current;

    std::vector<Event> events = std::move(exits);
    events.insert(events.end(), enters.begin(), enters.end());
    events.insert(events.end(), stays.begin(), stays.end());
    Deliver(events);
}

void Physics::DeliverPendingExits() {
    if (pendingExits.empty()) return;
    std::vector<Contact> owed;
    // Swapped out first, so exits that hooks cause during delivery collect in the emptied member
    // and wait for the next call.
    owed.swap(pendingExits);
    // Pending exits lie in the order colliders left, so they are sorted by id pair to keep
    // delivery repeatable.
    std::sort(owed.begin(), owed.end(), [](const Contact& x, const Contact& y) {
        const auto kx = PairKey{x.a->instanceId(), x.b->instanceId()};
        const auto ky = PairKey{y.a->instanceId(), y.b->instanceId()};
        return kx < ky;
    });
    for (const Contact& c : owed) DeliverOne(Phase::Exit, c);
}

void Physics::Deliver(const std::vector<Event>& events) {
    // Hooks may switch colliders off or move things; they change the next step, not this list.
    for (const Event& e : events) DeliverOne(e.phase, e.contact);
}

namespace {

// The objects a collider's hooks go to: its own, and its body's when that is another.
template <class F>
void ForReceivers(Collider& self, F&& deliver) {
    GameObject& own = self.gameObject();
    deliver(own);
    // A body on the collider's own object is skipped, so that object hears of the contact once.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own) deliver(body->gameObject());
}

}  // namespace

void Physics::DeliverOne(Phase phase, const Contact& contact) {
    auto tell = [&](Collider& self, Collider& other, float sign, const glm::vec3& relative) {
        if (contact.trigger) {
            ForReceivers(self, [&](GameObject& receiver) {
                switch (phase) {
                    case Phase::Enter: ContactDispatch::TriggerEnter(receiver, other); break;
                    case Phase::Stay: ContactDispatch::TriggerStay(receiver, other); break;
                    case Phase::Exit: ContactDispatch::TriggerExit(receiver, other); break;
                }
            });
            return;
        }
        std::vector<ContactPoint> points;
        // Only an enter carries a point. Separation is the negated depth: an overlap of 0.02 gives
        // -0.02, while a pair held only by the skin, with depth -0.004 after Touch subtracts it,
        // gives 0.004.
        if (phase == Phase::Enter) {
            points.push_back({contact.overlap.point, contact.overlap.normal * sign, -contact.overlap.depth, &self, &other});
        }
        const Collision collision(other, std::move(points), relative);
        ForReceivers(self, [&](GameObject& receiver) {
            if (phase == Phase::Exit) {
                ContactDispatch::CollisionExit(receiver, collision);
            } else {
                ContactDispatch::CollisionEnter(receiver, collision);
            }
        });
    };
    // The stored normal points toward a, so b receives it flipped. Relative velocity is the
    // receiver's minus the other's: with a at 3 and b at 1 along an axis, a is told 2 and b is
    // told -2.
    tell(*contact.a, *contact.b, 1.0f, contact.velocityA - contact.velocityB);
    tell(*contact.b, *contact.a, -1.0f, contact.velocityB - contact.velocityA);
}

}  // namespace engine
