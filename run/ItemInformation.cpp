/*
 * Runs a single pickup from arming to removal. CallStart checks the gates, rolls the chance, and
 * either shows the pickup through ShowArmed or arms its substitute. From then on FixedUpdate,
 * enabled by startNow, spins the model, reveals hidden coins and air items as the hero nears, and
 * switches the pickup off once it is behind. ResetItem ends this cycle, and pooled objects go
 * through it again with the next CallStart.
 */
#include "run/ItemInformation.h"

#include "run/BarrierController.h"
#include "meta/MissionManager.h"
#include "run/HighItemsController.h"
#include "run/ArmingGate.h"
#include "state/ListChallengeClass.h"
#include "state/ListItemClass.h"
#include "state/ListMissionsClass.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {

namespace {

constexpr int kFirstCollectMission = 2001;  // collect-item missions 2001...: index into listMissions
// The same bound that RunFunctionItem uses for raising the count: at 3 a box may still appear and
// bring it to 4, and at 4 no more are armed.
constexpr int kMaxMysteryBoxes = 3;

}  // namespace

bool ItemInformation::PassesArmingGates() const {
    if (!ArmingAllowedByGameState(transform().position().z)) return false;
    // During rocket and cable flights just the air items may arm. The trampoline flag is not part
    // of this test, so ground items still arm then.
    if ((Modules::useRocket || Modules::useCable) && !heightItem) return false;
    switch (typeItem) {
        case TypeItems::challenge:
            // ShowArmed indexes the required word by the number of letters collected, so this size
            // test is also what keeps that index in range.
            return !Modules::dataChallengeUse.empty() && Modules::listTextColect.size() < Modules::listTextRequire.size();
        case TypeItems::missions: {
            if (Modules::CheckBeItemActive()) return true;
            const NewMissionData* mission = CollectItemMission();
            return mission && mission->prog == 0;
        }
        case TypeItems::mysteryBox: return Modules::currentGameBoxCount <= kMaxMysteryBoxes;
        default: return true;
    }
}

const engine::GameObject* ItemInformation::MissionModelFor(int missionId) {
    // Id 2001 gives index 0 and 2003 gives 2. Ids below 2001 turn negative and, like those past
    // the end, give null.
    const long index = static_cast<long>(missionId) - kFirstCollectMission;
    if (index < 0 || index >= static_cast<long>(Modules::listMissions.size())) return nullptr;
    return Modules::listMissions[static_cast<std::size_t>(index)].model.Get();
}

const NewMissionData* ItemInformation::CollectItemMission() {
    constexpr int kCollectItemType = 2;
    MissionManager* missions = MissionManager::Instance();
    return missions ? missions->FindMissionByType(kCollectItemType) : nullptr;
}

void ItemInformation::CallStart() {
    beSetCoin = false;
    currentDelay = 0;
    // The gates come before the roll, so a refused pickup does not arm its substitute either.
    if (!PassesArmingGates()) {
        gameObject().SetActive(false);
        return;
    }
    // During an event window a mission pickup always shows, from now on.
    if (typeItem == TypeItems::missions && Modules::CheckBeItemActive()) percentShow = 100;
    const int roll = world().random().Range(0, 100);
    // The roll is 0 to 99, so percentShow 100 always shows, 0 never does, and 30 shows for the
    // rolls 0 to 29.
    if (roll < percentShow) {
        ShowArmed();
    } else {
        ArmSubstitute();
    }
}

void ItemInformation::ShowArmed() {
    // Coins and air items start with their children off; checkShowItems tells UpdateShowItems that
    // the reveal is still to come.
    if (IsCoin() || heightItem) {
        SetChildrenActive(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::pitGoldBag) {
        gameObject().SetActive(true);
        const engine::Transform* parent = transform().parent();
        if (auto* animator = parent ? parent->gameObject().GetComponent<engine::Animator>() : nullptr) {
            animator->Play("Idle");
        }
        if (bag) bag->SetActive(true);
    }
    if (typeItem == TypeItems::challenge) {
        const std::size_t collected = Modules::listTextColect.size();
        // The next missing letter: with two collected, entry 2 is shown and indexText is 2.
        // CollectLetter later compares this index with the size at that time.
        valueText = Modules::listTextRequire[collected];
        indexText = static_cast<int>(collected);
        const engine::GameObject* model = nullptr;
        for (const auto& entry : Modules::listChallenge) {
            if (entry.value == valueText) {
                model = entry.model.Get();
                break;
            }
        }
        if (!model) {
            gameObject().SetActive(false);
            startNow = true;
            return;
        }
        ShowModel(*model);
    }
    // A mission model is made once and kept while meshShow holds it. The letter above is rebuilt
    // at each arming, since the wanted letter changes.
    if (typeItem == TypeItems::missions && !meshShow) {
        if (const engine::GameObject* model = MissionPickupModel()) ShowModel(*model);
    }
    startNow = true;
}

// The event item's model while an event window is open, else the collect-item mission's; null
// (the pickup stays shown without a model) when there is none.
const engine::GameObject* ItemInformation::MissionPickupModel() {
    if (Modules::CheckBeItemActive()) {
        for (const auto& entry : Modules::listItem) {
            if (entry.id == Modules::activeItemId) return entry.model.Get();
        }
        return nullptr;
    }
    const NewMissionData* mission = CollectItemMission();
    return mission ? MissionModelFor(mission->id) : nullptr;
}

void ItemInformation::ShowModel(const engine::GameObject& model) {
    // The previous copy is destroyed first, so a reused pickup does not gather models under its
    // transform.
    if (meshShow) world().Destroy(*meshShow);
    engine::GameObject& copy = world().Instantiate(model, &transform());
    copy.transform().SetLocalPosition(glm::vec3(0.0f));
    meshShow = copy;
}

void ItemInformation::ArmSubstitute() { qv::ArmSubstitute(objectOther.Get()); }

// Called when the pickup is taken. The model is kept and only turned back to no rotation, ready
// for the next arming.
void ItemInformation::ResetItem() {
    beMoveMagnet = false;
    startNow = false;
    if (meshShow) meshShow->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    Spin();
    // Behind the hero's range the pickup switches itself off, except for the object named EndDoor.
    // The return also skips the reveal, which has no use there.
    if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
        if (gameObject().activeSelf() && name() != "EndDoor") gameObject().SetActive(false);
        return;
    }
    if (IsCoin() || heightItem) UpdateShowItems();
}

void ItemInformation::ApplyCoinMaterial() {
    // Set before the lookups, so a coin without the expected child or renderer is tried once per
    // arming and not in each step.
    beSetCoin = true;
    const engine::Transform& t = transform();
    if (t.childCount() == 0 || t.GetChild(0)->childCount() == 0) return;
    auto* renderer = t.GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    const auto& material = Modules::gameType == GameType::Rank ? Modules::forestCoinMat : Modules::normalCoinMat;
    if (renderer && material) renderer->SetSharedMaterial(material);
}

void ItemInformation::Spin() {
    engine::GameObject* mesh = meshShow.Get();
    if (!mesh || !mesh->activeSelf()) return;
    if (IsCoin()) {
        const int count = static_cast<int>(rotationDelay.size());
        // The delay is chosen by the coin's place among its siblings, so neighbours start turning
        // at different times. With three delays, sibling 7 uses entry 1. The wait is counted in
        // fixed steps.
        const int wait = count > 0 ? rotationDelay[static_cast<std::size_t>(transform().GetSiblingIndex() % count)] : 0;
        if (currentDelay < wait) {
            ++currentDelay;
            return;
        }
        speedRotate = coinRotateSpeend;
        if (!beSetCoin) ApplyCoinMaterial();
    }
    mesh->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), speedRotate * time().fixedDeltaTime);
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems || beMoveMagnet) return;
    const bool groundHidden = Modules::useRocket || Modules::useCable;
    const bool flying = Modules::useJumper || groundHidden;
    // Air items are revealed only in flight. Ground coins stay hidden during rocket and cable
    // flights but are still revealed during a trampoline jump.
    if (heightItem ? !flying : groundHidden) return;
    const float z = transform().position().z;
    const engine::GameObject* hero = Modules::mainCharacter.Get();
    // The reveal happens between the hero and rangeShowCoin. A coin the hero has already passed
    // stays hidden.
    if (z > Modules::rangeShowCoin || (hero && z <= hero->transform().position().z)) return;
    if (Modules::reducedEffect <= 1 && Modules::statusGame == StatusGame::play) {
        if (HighItemsController* effects = HighItemsController::Instance()) effects->PlayEffectCoin(gameObject());
    }
    // The reveal does not depend on the sparkle, which may be left out by the effect setting or a
    // busy pool. Clearing the flag limits it to once per arming.
    SetChildrenActive(true);
    checkShowItems = false;
}

void ItemInformation::SetChildrenActive(bool active) {
    const engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(active);
}

}  // namespace qv
