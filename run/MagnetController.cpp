/*
 * Runs a sphere query around the model when a search is due, filters the hits down to free,
 * revealed coins and attaches a MoveToMagnet to each one taken. From then on that component flies
 * the coin by itself, and its presence keeps later searches from taking the same coin again.
 */
#include "run/MagnetController.h"

#include "run/ItemInformation.h"
#include "run/MoveToMagnet.h"
#include "state/Modules.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace qv {

namespace {

// Game time sums 0.02 s steps in floats: 5 steps may come to a hair under 0.1 s.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) {
    auto& pull = coinSet.AddComponent<MoveToMagnet>();
    pull.myMagnet = objectFollow;
    pull.speedMove = speedMove;
    pull.radiusEnd = radiusEnd;
    if (auto* item = coinSet.GetComponent<ItemInformation>()) item->beMoveMagnet = true;
}

bool MagnetController::StandsAside() const {
    switch (typeMagnet) {
        case TypeMagnet::hoverboard: return Modules::useMagnet || Modules::usePower;
        case TypeMagnet::sneaker: return Modules::useMagnet;
        case TypeMagnet::magnet: return false;
    }
    return false;
}

bool MagnetController::IsFreeRevealedCoin(const engine::GameObject& object) {
    const auto* item = object.GetComponent<ItemInformation>();
    if (!item || !item->IsCoin() || object.GetComponent<MoveToMagnet>()) return false;
    // The child's own active flag is what tells a revealed coin from one still waiting with its
    // children hidden.
    const engine::Transform* model = object.transform().GetChild(0);
    return model && model->gameObject().activeSelf();
}

// With the hero at x 0.3, y 2, z 10, a coin at x 0, y 1, z 8 is taken, while one at z 12 still
// lies ahead and is left.
bool MagnetController::PassedOverByHero(const engine::GameObject& coin, const engine::GameObject& hero) {
    const glm::vec3 c = coin.transform().position();
    const glm::vec3 h = hero.transform().position();
    return std::fabs(h.x - c.x) <= kLaneReach && h.y > c.y && h.z > c.z;
}

void MagnetController::FixedUpdate() {
    const float now = time().time;
    if (now - oldTime < kSearchGap - kTimeSlack) return;
    // Stored before the stand-aside test, so a magnet that gives way also waits a full gap before
    // it looks again.
    oldTime = now;
    if (StandsAside()) return;
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (!physics) return;
    engine::GameObject* hero = Modules::mainCharacter.Get();
    for (engine::Collider* collider : physics->OverlapSphere(transform().position(), radiusMagnet)) {
        engine::GameObject& coin = collider->gameObject();
        // A coin hit through two colliders is taken once: the second hit already finds its
        // MoveToMagnet.
        if (!IsFreeRevealedCoin(coin)) continue;
        if (typeMagnet == TypeMagnet::magnet) {
            SetupCoins(coin, gameObject());
        } else if (hero && PassedOverByHero(coin, *hero)) {
            SetupCoins(coin, *hero);
        }
    }
}

}  // namespace qv
