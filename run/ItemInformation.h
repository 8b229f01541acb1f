#pragma once
// ItemInformation: every collectable, gate and marker on the track. Each lay-out of its segment
// arms it (CallStart): it decides whether the pickup shows, what it looks like, and what takes its
// place when it does not. Armed, it spins its model each physics step and keeps a coin's children
// hidden until the coin comes near the hero. Collecting belongs to the hero and the magnet.
//
// A pickup's children are its visible parts; for a coin the first child is the visible coin and
// that child's first child carries the coin's renderer.

#include "engine/core/World.h"

#include "state/NewMissionData.h"
#include "state/TypeItems.h"

#include <string>
#include <vector>

namespace qv {

class ItemInformation final : public engine::ComponentOf<ItemInformation> {
public:
    bool beMoveMagnet = false;  // a magnet is pulling this coin
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;  // chance in percent that the pickup shows when armed
    engine::Ref<engine::GameObject> objectOther;  // substitute armed when the pickup does not show
    engine::Ref<engine::GameObject> pointFllow;   // camera point while the hero passes a nextGate
    engine::Ref<engine::GameObject> meshShow;     // the visible model that spins
    float speedRotate = 50.0f;  // degrees per second about the model's own vertical axis
    bool heightItem = false;    // a pickup of flight: shown only while the hero flies
    engine::Ref<engine::GameObject> bag;  // gold-bag model of a pitGoldBag
    std::string valueText;  // letter carried by a challenge pickup
    int indexText = -1;     // that letter's position in the challenge word; -1 none
    bool checkShowItems = false;  // the children are hidden, waiting to be revealed
    bool startNow = false;        // armed: the per-step behaviour runs only while set
    int currentDelay = 0;         // physics steps waited before a coin starts to spin
    std::vector<int> rotationDelay = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    bool beSetCoin = false;  // the coin material was applied since the last arming
    float coinRotateSpeend = 150.0f;  // degrees per second of a coin

    void FixedUpdate() override;

    // Arms the pickup. Showing it is the caller's task; this hides a pickup that must not appear.
    void CallStart();
    // Clears the magnet pull and the arming and straightens the model; the caller hides the pickup.
    void ResetItem();
    // Shows a waiting coin's children once it is due.
    void UpdateShowItems();

    bool IsCoin() const { return typeItem == TypeItems::coin; }

    void DeclareRefs(engine::RefVisitor& v) override { v(objectOther, pointFllow, meshShow, bag); }

    // The model of collect-item mission `missionId` (2001 is entry 0 of Modules::listMissions), or
    // null when the id is out of the list's range: the pickup then goes without a model.
    static const engine::GameObject* MissionModelFor(int missionId);

private:
    static const NewMissionData* CollectItemMission();
    static const engine::GameObject* MissionPickupModel();
    bool PassesArmingGates() const;
    void ShowModel(const engine::GameObject& model);
    void ShowArmed();
    void ArmSubstitute();
    void Spin();
    void ApplyCoinMaterial();
    void SetChildrenActive(bool active);
};

}  // namespace qv
