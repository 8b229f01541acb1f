/*
 * Carries the hero through the flights and passages of a run: jetpack, trampoline, hoverbike,
 * balloon, bonus road, forest gate and pit. HandleFlightTrigger does the work due at the moment of
 * contact, and RunFlightItem starts the item itself, which typically snaps the hero to a lane,
 * sets a flag in Modules and switches the clip. The flags in Modules, typeAniRun and a single fly
 * effect are shared by the flights, so starting one has to clear the others without undoing what
 * it has just set up. The bonus road's end and the forest entry poll a screen effect and move on
 * once it is shown.
 */
#include "run/HeroController.h"

#include "meta/MissionManager.h"
#include "run/CameraController.h"
#include "run/EnemyController.h"
#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

namespace {

// The timer-card icons of the jetpack and the hoverbike in Modules::listIconItem.
constexpr std::size_t kIconJetpack = 3;
constexpr std::size_t kIconHoverbike = 5;
// Track speed factor of the trampoline's fly effect against the jetpack's.
constexpr float kTrampolineFlySpeed = 0.75f;
// The downward push that starts a fall after a flight, the bonus road or the forest gate.
constexpr float kFallPush = 7.0f;
// The shown state of the bonus-road and forest effect panels, and how often it is polled.
constexpr std::string_view kEffectShown = "BGEffectBonusRoadShow";
constexpr float kEffectPollSeconds = 0.1f;
// A scene gate holds the camera this long; the camera closes in on it this fast.
constexpr float kGateFollowSeconds = 2.0f;
constexpr float kGateTimeFollow = 0.5f;
// The balloon lifts the camera by this much while it rises.
constexpr glm::vec3 kBalloonCameraLift{0.0f, 3.0f, 0.0f};
// The pit gate puts the hero just above the pit's floor.
constexpr float kPitGateHeight = 0.3f;
// The reward box: index 1 keys, 2 hoverboards, 3 head starts, 4 score boosters, drawn evenly.
constexpr std::array<int, 5> kBoxAmounts = {0, 15, 15, 10, 7};

// These names are the keys under which a model is attached to the hero and later removed or
// hidden, so both calls have to use the same one.
constexpr const char* kRocket = "Rocket";
constexpr const char* kCable = "Cable";
constexpr const char* kPitCar = "PitCar";
constexpr const char* kSkis = "Skis";

// Gives an empty sprite when the icon list is too short, so a flight still starts without its
// picture. The hoverbike's index 5 needs a list of at least six entries.
engine::Sprite IconItem(const std::size_t index) {
    return index < Modules::listIconItem.size() ? Modules::listIconItem[index] : engine::Sprite{};
}

// Prefers the terrain of the running page and falls back to the one in Modules. The result can
// still be null, so callers test it before use.
TerrainController* MainTerrain() {
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        if (TerrainController* terrain = page->terrainController.Get()) return terrain;
    }
    return Modules::terrainController.Get();
}

// Null covers two cases, a panel that is gone and a panel without an animator, and callers treat
// them alike.
engine::Animator* PanelAnimator(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* object = panel.Get();
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

// Whether the effect panel's animation shows its full-screen state. A panel or animator that is
// missing has nothing to wait for: it counts as shown (logged once), so the run goes on.
bool EffectShown(const engine::Ref<engine::GameObject>& panel, const char* what) {
    const engine::Animator* animator = PanelAnimator(panel);
    if (!animator) {
        engine::log::WarnOnce(std::string("the ") + what + " effect panel has no animator; its end is not waited for");
        return true;
    }
    return animator->IsInState(kEffectShown);
}

// Does nothing without an animator, which fits EffectShown: a panel that counts as shown because
// it is missing needs no closing either.
void SetPanelTrigger(const engine::Ref<engine::GameObject>& panel, std::string_view trigger) {
    if (engine::Animator* animator = PanelAnimator(panel)) animator->SetTrigger(trigger);
}

bool MagnetOn() { return Modules::useMagnet; }

}  // namespace

// ---------------------------------------------------------------- lane and fly effect

void HeroController::SetLaneFollowItem(const float pointItems) {
    // Rounded values of -1, 0 and 1 all fall in the middle lane; only beyond them does a side lane
    // start. So 1.4 rounds to 1 and gives lane 0, while 1.6 rounds to 2 and gives lane 1, and -3.2
    // gives lane -1.
    const int nearest = engine::mathf::RoundToInt(pointItems);
    const int lane = nearest < -1 ? -1 : nearest > 1 ? 1 : 0;
    // Old and new lane are set alike, so no lane change is left pending from before the item was
    // taken.
    numberLaneNew = lane;
    numberLaneOld = lane;
    // The height is kept, while the sideways position is recomputed from the lane number, so the
    // hero ends on the lane's centre line rather than at the item's exact spot.
    const glm::vec3 point(moveLeftRight * static_cast<float>(lane), transform().position().y, 0.0f);
    PlaceHero(point);
    oldPointBefore = point;
}

void HeroController::CreateEffectItemFly(const float speedMore) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    if (engine::ParticleSystem* particles = Modules::parSpeedFly.Get()) particles->Play();
    if (engine::GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->transform().localScale();
        // The width is computed from originScaleX and not from the current scale, so taking a
        // second flight during the first keeps it at double instead of doubling it again.
        scale.x = originScaleX * 2.0f;
        collider->transform().SetLocalScale(scale);
    }
}

// Restores the neutral speed factor of 1 and the original collider width. The effect isn't counted
// per flight: one call takes it off whichever flight is using it, so it must not run after a new
// flight has called CreateEffectItemFly, unless losing the effect is intended.
void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    if (engine::ParticleSystem* particles = Modules::parSpeedFly.Get()) particles->Stop();
    if (engine::GameObject* collider = myCollider.Get()) {
        glm::vec3 scale = collider->transform().localScale();
        scale.x = originScaleX;
        collider->transform().SetLocalScale(scale);
    }
}

// ---------------------------------------------------------------- start clips and exclusions

namespace {

// Hides the board model for a flight or the pit car, keeping the hidden board to show it again.
void HideBoard(HeroController& hero) {
    // skisHide is replaced only when a board was really hidden. A second flight that finds no
    // board to hide therefore leaves the reference from the first one intact.
    if (engine::GameObject* board = Modules::HideModelUseItem(hero.transform(), kSkis)) hero.skisHide = board;
}

}  // namespace

void HeroController::SetAniAddRocket() {
    RemoveProgress(TypeItems::hoverbike);
    HideBoard(*this);
    // The hoverbike is cleared by hand rather than through RemoveCableItem, because that would
    // also call RemoveEffectItemFly and strip the speed effect StartJetpack has just turned on.
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(transform(), kCable);
    }
    Modules::useJumper = false;
    // The clip depends on the magnet at this moment, and both variants count as a jetpack run when
    // SetAniRemoveJumperRocketCable picks the fall.
    SwitchToRun(MagnetOn() ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket);
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack);
    HideBoard(*this);
    // As with the jetpack, only the flag and the model go. RemoveRocketItem would take away the
    // fly effect that StartHoverbike has already created for the new flight.
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(transform(), kRocket);
    }
    Modules::useJumper = false;
    SwitchToRun(MagnetOn() ? TypeAniRun::runCableMagnet : TypeAniRun::runCable);
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoard(*this);
    // These take the fly effect off: a trampoline taken during another flight flies without it.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    // SetAniRemoveJumperRocketCable later reads typeAniRun to choose the trampoline's fall clip.
    // There is no magnet variant of this run, unlike for the jetpack and the hoverbike.
    typeAniRun = TypeAniRun::runJumper;
    CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1.0f, 0.0f, kNoSpeedCap);
    ResetDown(false, false);
}

void HeroController::SetAniAddPitCar() {
    HideBoard(*this);
    Modules::useJumper = false;
    SwitchToRun(MagnetOn() ? TypeAniRun::runPitCarMagnet : TypeAniRun::runPitCar);
}

void HeroController::SetAniAddBalloon() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoard(*this);
    // StartBalloon has already taken the fly effect off before calling here, so clearing the flags
    // and models is enough to end either flight.
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(transform(), kCable);
    }
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(transform(), kRocket);
    }
    Modules::useJumper = false;
    SetAniAfterFall();
    // The rising clip is requested after SetAniAfterFall, so that it is the last one asked for.
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0.0f, kNoSpeedCap);
}

// Clears the carried items and their timers before the bonus run's clip starts. The false
// arguments keep the jetpack and hoverbike removals from starting a fall clip, which would compete
// with the bonus clip requested at the end.
void HeroController::SetAniAddBonus() {
    for (const TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                                 TypeItems::jetpack, TypeItems::hoverbike}) {
        RemoveProgress(kind);
    }
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1.0f, 0.0f, kNoSpeedCap);
}

// ---------------------------------------------------------------- ends of a flight

void HeroController::RemoveJumperItem(const bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveRocketItem(const bool setAni) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(transform(), kRocket);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(const bool setAni) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(transform(), kCable);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// Picks the fall clip from typeAniRun and not from the flags in Modules, because the removal
// methods have cleared their flag by the time they call this. If the matching clip is missing or
// the hero is in another run, no fall clip plays, but SetAniAfterFall still follows.
void HeroController::SetAniRemoveJumperRocketCable() {
    const bool rocket = typeAniRun == TypeAniRun::runRocket || typeAniRun == TypeAniRun::runRocketMagnet;
    const bool cable = typeAniRun == TypeAniRun::runCable || typeAniRun == TypeAniRun::runCableMagnet;
    if (aniFallRocket && rocket) {
        CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f, 0.0f, kNoSpeedCap);
    } else if (aniFallJumper && typeAniRun == TypeAniRun::runJumper) {
        CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f, 0.0f, kNoSpeedCap);
    } else if (aniFallCable && cable) {
        CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1.0f, 0.0f, kNoSpeedCap);
    }
    SetAniAfterFall();
}

// ---------------------------------------------------------------- balloon and bonus road

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    mesFlyBalloon = false;
    checkFalling = true;
    SetRigibodyNormal();
    if (CameraController* camera = Modules::cameraController.Get()) camera->ResetDeltaPoint();
}

void HeroController::CheckEffectBonusDone() {
    if (!EffectShown(Modules::panelBGEffectBonus, "bonus-road")) {
        Invoke(&HeroController::CheckEffectBonusDone, kEffectPollSeconds);
        return;
    }
    RemoveSpeedSlow();
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    // The hero comes back in the middle lane at jumpCableHeight, with lane moves marked as
    // finished but the jump as unfinished and checkFalling set, so the run resumes as a fall from
    // the air.
    numberLaneOld = 0;
    numberLaneNew = 0;
    PlaceHero(glm::vec3(0.0f, jumpCableHeight, 0.0f));
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    mesStartBack = false;
    doneBackHero = true;
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(kFallPush);
    PageMainGame* page = PageMainGame::FindRunPage();
    // StartBonusRoad sets the distance to 2, so the chaser is shown here only if the value has
    // dropped since. UpdateFarEnemy is then scheduled after timeFarEnemy seconds.
    if (Modules::distanceEnemy <= 1) {
        engine::GameObject* chaserObject = page ? page->createEnemyLeft.Get() : nullptr;
        if (auto* chaser = chaserObject ? chaserObject->GetComponent<EnemyController>() : nullptr) chaser->ShowMesh();
        Invoke(&HeroController::UpdateFarEnemy, static_cast<float>(Modules::timeFarEnemy));
    }
    if (CameraController* camera = Modules::cameraController.Get()) camera->ResetTimeFollow();
    if (TerrainController* terrain = MainTerrain()) terrain->SetNewScene(-1);
    // StartBonusRoad clears this mark, so it reads true only once the hero has come down again.
    Modules::runAffterDownBonus = true;
    // The camera is the preferred source for the music and the page the substitute. With neither,
    // the clip isn't started and the run still goes on.
    if (CameraController* camera = Modules::cameraController.Get()) {
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->transform());
    } else if (page) {
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, page->transform());
    }
    SetPanelTrigger(Modules::panelBGEffectBonus, "TriClose");
    Modules::statusGame = StatusGame::play;
    overBonusRoad = false;
}

// ---------------------------------------------------------------- forest and pit

void HeroController::RunEnterForest() {
    if (!Modules::enterForest) {
        // A new run cleared the entry: nothing is left to finish.
        CancelInvoke(&HeroController::RunEnterForest);
        return;
    }
    // The repeating call stays active while the effect is still opening, so a plain return is
    // enough to try again 0.1 seconds later. It is cancelled below before the scene changes, so
    // the forest is set up once per entry.
    if (!EffectShown(Modules::panelEnterForestEffect, "forest")) return;
    CancelInvoke(&HeroController::RunEnterForest);
    if (TerrainController* terrain = MainTerrain()) terrain->SetBonusScene();
    SetPanelTrigger(Modules::panelEnterForestEffect, "TriClose");
    // StartForestGate left the body kinematic and without gravity. Normal physics has to return
    // before the push, since a kinematic body doesn't answer to forces.
    SetRigibodyNormal();
    AddForceHero(kFallPush);
}

// The exit gate calls this without testing usePitCar. Only the exit clip depends on the hero still
// being in one of the two car runs; the rest is done in any case.
void HeroController::RemovePitCar() {
    Modules::usePitCar = false;
    Modules::RemoveModelUseItem(transform(), kPitCar);
    MoveUp(false);
    const bool inCar = typeAniRun == TypeAniRun::runPitCar || typeAniRun == TypeAniRun::runPitCarMagnet;
    if (aniCarExit && inCar) CallAniNew(aniCarExit, TypeAniRun::exitPit, false, 1.0f, 0.0f, kNoSpeedCap);
    SetAniAfterFall();
}

// ---------------------------------------------------------------- the items applied to the run

namespace {

void StartJetpack(HeroController& hero, const float pointXItems) {
    // A jetpack taken while one is in use adds no second model, but everything below runs again,
    // so the lane, the timer card, the effect and the jump are renewed.
    if (!Modules::useRocket) {
        Modules::SetModelUseItem(hero.transform(), hero.codeBody, Modules::itemRocket.Get(), kRocket, true);
    }
    hero.SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    Modules::useRocket = true;
    Modules::SetPanelShowItem(TypeItems::jetpack, IconItem(kIconJetpack));
    // The effect comes before SetAniAddRocket, which ends a hoverbike or trampoline without
    // touching it. That way the new flight keeps its speed and wide collider.
    hero.CreateEffectItemFly(1.0f);
    hero.SetAniAddRocket();
    hero.JumpHero();
    MissionManager::UpdateMissionIfPresent(MissionKindID::EatFly, 1.0f);
}

void StartTrampoline(HeroController& hero, const float pointXItems) {
    hero.SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    // Neither a model nor a timer card belongs to this flight; the flag, the effect and the clip
    // are all that mark it.
    Modules::useJumper = true;
    hero.CreateEffectItemFly(kTrampolineFlySpeed);
    hero.SetAniAddJumper();
    hero.JumpHero();
}

void StartHoverbike(HeroController& hero, const float pointXItems) {
    // The test has to come before useCable is set below, otherwise the model would never be
    // attached.
    if (!Modules::useCable) {
        Modules::SetModelUseItem(hero.transform(), hero.codeBody, Modules::itemCable.Get(), kCable, true);
    }
    hero.SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    Modules::useCable = true;
    Modules::SetPanelShowItem(TypeItems::hoverbike, IconItem(kIconHoverbike));
    hero.CreateEffectItemFly(1.0f);
    hero.SetAniAddCable();
    hero.JumpHero();
    // The speed effect of the board skill's head start shows on this hoverbike only.
    Modules::skisSkillHeadStart = false;
}

void StartBalloon(HeroController& hero, const float pointXItems) {
    hero.SetLaneFollowItem(pointXItems);
    // Takes the effect of an earlier flight off before the rise. SetAniAddBalloon relies on this,
    // as it clears only flags and models.
    hero.RemoveEffectItemFly();
    // Lane change, jump and return are all marked as not started and finished, so a move under way
    // when the balloon is taken doesn't carry on during the rise.
    hero.mesStartMove = false;
    hero.mesStartJump = false;
    hero.mesStartBack = false;
    hero.doneMoveLeftRight = true;
    hero.doneJumpHero = true;
    hero.doneBackHero = true;
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::flyScene;
    hero.SetAniAddBalloon();
    if (CameraController* camera = Modules::cameraController.Get()) camera->UpdateDeltaPoint(kBalloonCameraLift);
    if (HighItemsController* air = HighItemsController::Instance()) air->ResetAllItems();
}

void StartBonusRoad(HeroController& hero, const float pointXItems) {
    hero.SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    Modules::useBonus = true;
    // Hoverbikes stay barred for the length of the bonus road; CheckEffectBonusDone allows them
    // again.
    Modules::SetAllowHoverbike(false);
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    hero.SetAniAddBonus();
    hero.JumpHero();
}

void OpenRewardBox(HeroController& hero) {
    if (!Modules::useBonus) return;  // a box off the bonus road gives nothing
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
    // The draw starts at 1, so the leading 0 in kBoxAmounts is only filler that lets the index
    // double as the reward's kind. The upper bound of 5 has to be exclusive, as index 5 would lie
    // past the array. A draw of 3, for example, gives 10 head starts.
    const int index = hero.world().random().Range(1, static_cast<int>(kBoxAmounts.size()));
    Modules::BonusMissionsChallenge(index, "", kBoxAmounts[static_cast<std::size_t>(index)],
                                    hero.transform().position());
    hero.SetDownBonusRoad(2);
}

void StartForestGate(HeroController& hero, const float pointXItems) {
    hero.SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    Modules::enterForest = true;
    // Physics is suspended while the screen effect opens, so the hero doesn't fall in the
    // meantime. RunEnterForest brings it back.
    if (engine::Rigidbody* body = hero.myRigidbody.Get()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->interpolate = false;
    }
    if (engine::GameObject* panel = Modules::panelEnterForestEffect.Get()) {
        panel->SetActive(true);
        SetPanelTrigger(Modules::panelEnterForestEffect, "TriOpen");
    }
    // Nothing else finishes the entry: it is finished once the effect covers the screen.
    hero.CancelInvoke(&HeroController::RunEnterForest);
    // The cancel just before keeps a second gate from leaving two repeating calls running side by
    // side.
    hero.InvokeRepeating(&HeroController::RunEnterForest, kEffectPollSeconds, kEffectPollSeconds);
}

void GetPitCar(HeroController& hero) {
    // A second car while one is in use is ignored altogether, unlike a second jetpack or
    // hoverbike, which renews the flight.
    if (Modules::usePitCar) return;
    Modules::SetModelUseItem(hero.transform(), hero.codeBody, Modules::itemPitCar.Get(), kPitCar, true);
    Modules::usePitCar = true;
    Modules::distanceEnemy = 2;
    hero.SetAniAddPitCar();
}

}  // namespace

// Kinds without a starter here are ignored, so any item can be passed in. pointXItems is the
// item's sideways position, which SetLaneFollowItem turns into a lane; the box and the pit car
// don't use it.
void HeroController::RunFlightItem(const TypeItems codeItem, const float pointXItems) {
    switch (codeItem) {
        case TypeItems::jetpack: StartJetpack(*this, pointXItems); break;
        case TypeItems::trampoline: StartTrampoline(*this, pointXItems); break;
        case TypeItems::hoverbike: StartHoverbike(*this, pointXItems); break;
        case TypeItems::balloon: StartBalloon(*this, pointXItems); break;
        case TypeItems::roadBonus: StartBonusRoad(*this, pointXItems); break;
        case TypeItems::boxBonus: OpenRewardBox(*this); break;
        case TypeItems::forestGate: StartForestGate(*this, pointXItems); break;
        case TypeItems::pitCar: GetPitCar(*this); break;
        default: break;
    }
}

// ---------------------------------------------------------------- trigger work

namespace {

// Puts a copy of the balloon on the hero and gives the track's own one back. The copy must be made
// before the item is reset and deactivated, or it would take over that state.
void TakeBalloon(HeroController& hero, engine::GameObject& item) {
    hero.PlaceHero(item.transform().position());
    // The hero holds one balloon at a time, so one left from an earlier flight is destroyed before
    // the reference is overwritten.
    if (engine::GameObject* earlier = hero.myHotAirBalloon.Get()) hero.world().Destroy(*earlier);
    engine::GameObject& balloon = hero.world().Instantiate(item);
    balloon.transform().SetParent(&hero.transform(), true);
    for (engine::Collider* collider : balloon.GetComponentsInChildren<engine::Collider>(true)) {
        // The copy travels with the hero, and live colliders on it could set off triggers or touch
        // obstacles along the way.
        collider->SetEnabled(false);
    }
    hero.myHotAirBalloon = balloon;
    if (auto* info = item.GetComponent<ItemInformation>()) info->ResetItem();
    item.SetActive(false);
}

void PassSceneGate(HeroController& hero, engine::GameObject& gate) {
    const auto* info = gate.GetComponent<ItemInformation>();
    engine::GameObject* point = info ? info->pointFllow.Get() : nullptr;
    // A gate without a point to look at is left where it is, and the camera keeps following as
    // before.
    if (!point) return;
    hero.ReturnItemCamera();  // a gate still out from before goes home first
    engine::Transform& t = gate.transform();
    // The parent and local pose are noted before detaching, since ReturnItemCamera needs them to
    // put the gate back. There is room for one gate only, which is why the earlier one goes home
    // first.
    hero.itemCameraParent = t.parent() ? &t.parent()->gameObject() : nullptr;
    hero.itemCameraLocalPoint = t.localPosition();
    hero.itemCameraLocalRotation = t.localRotation();
    hero.itemCamera = gate;
    // Detached, the gate stays where it is while the track moves on under the camera's gaze.
    t.SetParent(nullptr, true);
    if (CameraController* camera = Modules::cameraController.Get()) {
        camera->SetObjectFollow(point);
        camera->timeFollow = kGateTimeFollow;
    }
    hero.Invoke(&HeroController::SetBackObjectFollow, kGateFollowSeconds);
}

void PassPitGate(HeroController& hero) {
    const glm::vec3 at = hero.transform().position();
    // Only the height changes; the hero keeps the lane and the position along the track. This
    // happens before the page is looked up, so it applies even when the branch can't be entered.
    hero.PlaceHero(glm::vec3(at.x, kPitGateHeight, at.z));
    PageMainGame* page = PageMainGame::FindRunPage();
    if (!page) {
        engine::log::Warn("a pit gate was passed without the main page: the run stays on its road");
        return;
    }
    page->EnterBranchFade();
    Modules::statusGame = StatusGame::enterPit;
    // The pit car takes the place of every ride; the magnet and the score multiplier stay.
    if (Modules::useSkis) {
        // The false arguments skip the fall clip of the flights. Each timer card is removed
        // separately, because the flight removals here don't touch it.
        hero.RemoveSkisItem(false);
        hero.RemoveProgress(TypeItems::hoverboard);
    }
    if (Modules::usePower) {
        hero.RemovePowerItem();
        hero.RemoveProgress(TypeItems::sneaker);
    }
    if (Modules::useCable) {
        hero.RemoveCableItem(false);
        hero.RemoveProgress(TypeItems::hoverbike);
    }
    if (Modules::useRocket) {
        hero.RemoveRocketItem(false);
        hero.RemoveProgress(TypeItems::jetpack);
    }
}

}  // namespace

// The result tells the caller whether to go on with its ordinary handling of the item. The balloon
// returns false because it is put away and started here, and going on would handle it twice; the
// trampoline and the bonus road are only positioned here and return true.
bool HeroController::HandleFlightTrigger(engine::GameObject& item, const TypeItems kind) {
    switch (kind) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            PlaceHero(item.transform().position());
            // The hero is moved onto the item itself first; SetLaneFollowItem aligns to a lane
            // later, when the item is started.
            return true;
        case TypeItems::balloon:
            TakeBalloon(*this, item);
            // The balloon is put away already: no eating effect, straight to its run work.
            RunFlightItem(TypeItems::balloon, item.transform().position().x);
            return false;
        case TypeItems::nextGate:
            PassSceneGate(*this, item);
            return false;
        case TypeItems::startTunner:
            // Start and end of the tunnel form a pair: hoverbikes are barred at one and allowed
            // again at the other.
            Modules::SetAllowHoverbike(false);
            return false;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return false;
        case TypeItems::pitGate:
            PassPitGate(*this);
            return true;
        case TypeItems::nextLoadGate:
            if (TerrainController* terrain = MainTerrain()) terrain->ExitPitLoadNext();
            return true;
        case TypeItems::exitPitGate:
            if (TerrainController* terrain = MainTerrain()) terrain->ExitPit();
            RemovePitCar();
            return false;
        default: return true;
    }
}

// Puts the gate that held the camera back under its parent, inactive and in its old local pose.
// Calling it with no gate out does nothing, which lets PassSceneGate call it every time.
void HeroController::ReturnItemCamera() {
    engine::GameObject* gate = itemCamera.Get();
    itemCamera = nullptr;
    if (!gate) return;
    engine::GameObject* parent = itemCameraParent.Get();
    itemCameraParent = nullptr;
    if (!parent) {
        // With its parent gone, the detached gate has no place to return to and would stay in the
        // world, so it is destroyed.
        world().Destroy(*gate);
        return;
    }
    gate->SetActive(false);
    // Attaching comes before the local position and rotation are set, because those values are
    // relative to this parent.
    gate->transform().SetParent(&parent->transform(), false);
    gate->transform().SetLocalPosition(itemCameraLocalPoint);
    gate->transform().SetLocalRotation(itemCameraLocalRotation);
}

}  // namespace qv
