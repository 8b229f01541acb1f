/*
 * Carries one pull from Start to DestroyMe: Start saves the coin's parent and local pose before
 * detaching it, FixedUpdate flies it, and CollectCoin counts it on arrival. Each way a pull ends
 * here goes through DestroyMe, whose done flag makes it act once even if hiding the coin calls
 * OnDisable.
 */
#include "run/MoveToMagnet.h"

#include "meta/MissionManager.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include <string>

namespace qv {

namespace {


}  // namespace

void MoveToMagnet::Start() {
    engine::Transform& coin = transform();
    if (engine::Transform* parent = coin.parent()) {
        oldParent = parent->gameObject();
        hadParent = true;
    }
    oldLocalPosition = coin.localPosition();
    oldLocalRotation = coin.localRotation();
    coin.SetParent(nullptr, true);
    detached = true;
    SetColliderEnabled(false);
}

void MoveToMagnet::SetColliderEnabled(const bool on) {
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(on);
}

void MoveToMagnet::FixedUpdate() {
    if (done) return;
    const engine::GameObject* target = myMagnet.Get();
    // A lost target or the end of the run sends the coin back without counting it.
    if (!target || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    const glm::vec3 aim = target->transform().position();
    // With both defaults at 0.1 and a still target, a coin 0.25 away moves to 0.15, then to 0.05,
    // and the step after that collects it.
    if (glm::distance(transform().position(), aim) > radiusEnd) {
        transform().LookAt(aim);
        transform().SetPosition(transform().position() + transform().forward() * speedMove);
        return;
    }
    CollectCoin();
    DestroyMe();
}

// Before Start has run, detached is false and the coin still lies in its segment, so there is
// nothing to put back.
void MoveToMagnet::OnDisable() {
    // Only a hidden coin: a pull switched off or destroyed along with its coin has nothing to undo.
    if (!done && detached && !gameObject().activeInHierarchy()) DestroyMe();
}

void MoveToMagnet::CollectCoin() {
    if (HighItemsController* effects = HighItemsController::Instance()) effects->PlayEffectEatCoins(transform().position());
    ++Modules::coinPlayer;
    if (MissionManager* missions = MissionManager::Instance()) {
        // This mission is given the running total, the magnet mission just 1 for the present coin.
        missions->UpdateMission(MissionKindID::CollectCoin, static_cast<float>(Modules::coinPlayer));
        missions->UpdateMission(MissionKindID::MagnetCollectCoin, 1.0f);
    }
    if (engine::Text* text = Modules::textCoinPlay.Get()) text->text = Util::ValueFormatComma(std::to_string(Modules::coinPlayer));
}

void MoveToMagnet::DestroyMe() {
    if (done) return;
    done = true;
    engine::GameObject& coin = gameObject();
    if (detached && hadParent) {
        if (engine::GameObject* parent = oldParent.Get()) {
            // The saved pose is local, so the coin lands in its old place within the segment
            // however far that has moved meanwhile.
            coin.transform().SetParent(&parent->transform(), false);
            coin.transform().SetLocalPosition(oldLocalPosition);
            coin.transform().SetLocalRotation(oldLocalRotation);
        } else {
            // Its segment is gone: nothing would ever lay this coin out again.
            engine::log::Warn("a pulled coin lost its segment and is dropped");
            world().Destroy(coin);
        }
    }
    SetColliderEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
    // Removes just this component, so a coin back in its segment can be pulled again later.
    world().Destroy(*this);
    SetEnabled(false);
}

}  // namespace qv
