#include "run/ItemInformation.h"

#include "run/BarrierController.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {

// Gates by game state, tutorial, flight and kind (and the letter and mission models) read the
// game-state record and join CallStart with it; until then every pickup is armed as in play.
void ItemInformation::CallStart() {
    beSetCoin = false;
    currentDelay = 0;
    const int roll = world().random().Range(0, 100);
    if (roll < percentShow) {
        ShowArmed();
    } else {
        ArmSubstitute();
    }
}

void ItemInformation::ShowArmed() {
    if (IsCoin() || heightItem) {
        SetChildrenActive(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::pitGoldBag) {
        gameObject().SetActive(true);
        if (bag) bag->SetActive(true);
    }
    startNow = true;
}

void ItemInformation::ArmSubstitute() {
    if (engine::GameObject* other = objectOther.Get()) {
        other->SetActive(true);
        if (auto* barrier = other->GetComponent<BarrierController>()) {
            barrier->CallStart();
        } else if (auto* item = other->GetComponent<ItemInformation>()) {
            item->CallStart();
        } else {
            const engine::Transform& t = other->transform();
            for (int i = 0; i < t.childCount(); ++i) {
                engine::GameObject& child = t.GetChild(i)->gameObject();
                child.SetActive(true);
                if (auto* item = child.GetComponent<ItemInformation>()) item->CallStart();
            }
        }
    }
    gameObject().SetActive(false);
}

void ItemInformation::ResetItem() {
    beMoveMagnet = false;
    startNow = false;
    if (meshShow) meshShow->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    Spin();
}

void ItemInformation::Spin() {
    engine::GameObject* mesh = meshShow.Get();
    if (!mesh || !mesh->activeSelf()) return;
    if (IsCoin()) {
        const int count = static_cast<int>(rotationDelay.size());
        const int wait = count > 0 ? rotationDelay[static_cast<std::size_t>(transform().GetSiblingIndex() % count)] : 0;
        if (currentDelay < wait) {
            ++currentDelay;
            return;
        }
        speedRotate = coinRotateSpeend;
    }
    mesh->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), speedRotate * time().fixedDeltaTime);
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems || beMoveMagnet) return;
    SetChildrenActive(true);
    checkShowItems = false;
}

void ItemInformation::SetChildrenActive(bool active) {
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(active);
}

}  // namespace qv
