#pragma once
// The hero. The world scrolls toward it: the hero stays at z = 0 and moves only sideways between
// three lanes (x = lane x moveLeftRight) and up and down (jumps, rolls, falls under gravity).
// The running hero is the instance in Modules::mainCharacter; the menu pages show display copies
// of the same templates (onlyShowMenu > 0) and read the catalogue values below.
//
// The behaviour is split by aspect, one source file each:
//   HeroController_Animation.cpp  clips, base runs and the animation-state tests
//   HeroController_Body.cpp       physics body helpers, life cycle, reset and revive
//   HeroController_Lanes.cpp      steering commands, input buffer, lane change, roll, board use
//   HeroController_Jumps.cpp      take-off and rise, jump top, falls, ground and ceiling tests,
//                                 balloon flight, drop out of the bonus road, pit-car entry clip
//   HeroController_Contacts.cpp   contact classes, landing, stumble, knock-back, crashes, world
//                                 limits, the race stop and the ground probe
//   HeroController_Pickups.cpp    trigger entry, RunFunctionItem, collected and timed power-ups
//   HeroController_Flights.cpp    jetpack, trampoline, hoverbike, balloon, bonus road, gates, pit

#include "run/BarrierInformation.h"
#include "run/StatusHero.h"
#include "run/TypeAniRun.h"
#include "state/TypeItems.h"
#include "state/UnLockItemClass.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace qv {

class HeroController final : public engine::ComponentOf<HeroController> {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;
    using ClipList = std::vector<Clip>;
    // A maxSpeed of this value leaves a clip's speed uncapped.
    static constexpr float kNoSpeedCap = -1.0f;

    // ---- catalogue values and scene references
    // The body code by which worn item models are attached (ItemAddHero records).
    std::string codeBody = "N01";
    float costHero = 10000.0f;
    // The first entry is the price: the item paid and how many; an itemId below 0 is never sold.
    std::vector<UnLockItemClass> unLockItems;
    std::string unlockDesc;
    engine::Sprite iconSale;
    std::vector<engine::Ref<engine::GameObject>> listObjectHide;
    int HeroUniqueId = 0;

    // The model's clip player, the child carrying the hero's only solid collider, the point the
    // ground and ceiling rays start from, and the points the pages use.
    engine::Ref<engine::Animation> aniHero;
    engine::Ref<engine::GameObject> myCollider;
    engine::Ref<engine::GameObject> pointCheckRay;
    engine::Ref<engine::GameObject> pointShowHero;
    engine::Ref<engine::GameObject> effectPoint;
    // The board template attached on board use.
    engine::Ref<engine::GameObject> mySkis;

    // ---- tuning (assets/tuning/hero.json overrides these defaults)
    float numSpeedAni = 3.0f;  // base clip speed, scaled and capped per clip by CallAniNew
    float numSpeedAct = 2.0f;  // fixed factor on every movement speed and on the downward push; not tuned
    float moveLeftRight = 5.0f;  // lane width
    float speedMoveLeftRight = 1.0f;
    float speedMoveBack = 1.0f;
    float jumpNormalHeight = 5.0f;
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f;
    float speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f;
    float speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f;
    float speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f;  // also the height the hero drops from after the bonus road
    float speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f;
    float speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f;
    float speedBalloonFly = 1.0f;

    // ---- clips (a missing clip plays nothing; from a list one clip is drawn at random)
    Clip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet, aniRunJumper,
        aniRunCable, aniRunCableMagnet, aniRunBonus, aniSneaker, aniSneakerMagnet, aniCarRun, aniCarRunMagnet;
    ClipList aniJumpNormal, aniJumpMagnet, aniJumpPower, aniJumpMagnetPower, aniJumpSkis, aniJumpSkisMagnet,
        aniJumpSkisPower, aniJumpSkisMagnetPower;
    Clip aniCarJump1, aniCarJumpMagnet1;
    // In-air side moves: entry i belongs to jump variant i (jumpRandomNum).
    ClipList aniJumpMoveLeft, aniJumpMoveRight, aniJumpMoveLeftMagnet, aniJumpMoveRightMagnet;
    Clip aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftSkis, aniRightSkis, aniLeftSkisMagnet,
        aniRightSkisMagnet, aniLeftRocket, aniRightRocket, aniLeftRocketMagnet, aniRightRocketMagnet, aniCarLeft,
        aniCarRight, aniCarLeftMagnet, aniCarRightMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    Clip aniCarDown, aniCarDownMagnet;
    Clip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper, aniFallCable;
    Clip aniCallSkis, aniDriver, aniMoveUp, aniMoveDown, aniCarEnter, aniCarExit, aniDieBack;
    Clip aniDieFront, aniDieBackScene, aniDieCatch, aniCarCatch, aniCarCatchMagnet, aniCarDie1, aniCarDie2,
        aniCarDieMagnet1, aniCarDieMagnet2, aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet,
        aniRightSkisWallMagnet, aniSideLeft, aniSideRight;
    Clip aniIdleMenu, aniActionMenu, aniOhNoMenu, aniMenuIdleSpecial, aniSkisIdle;

    // ---- run state
    // The hero's state; the chaser records it each physics step and mirrors it.
    StatusHero statusHero = StatusHero::run;
    // The animation state last started by CallAniNew.
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    // The current base run: which run clip plays and which clip family the commands draw from.
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    // 0 the running hero; 1 a menu copy without body and collider; 2 also without shadow.
    int onlyShowMenu = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    // The collider object's local scale y and x and local position y, taken at start.
    float originScaleY = 1.0f;
    float originScaleX = 1.0f;
    float originPointY = 0.5f;
    // Buffered command: 0 none, 1 left, 2 right, 3 up, 4 down.
    int addMoreMove = 0;
    int jumpRandomNum = 0;
    bool isDown = false;
    bool mesStartMove = false;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    float speedMove = 1.0f;
    int sightCheckMove = 1;
    bool mesStartJump = false;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float speedJump = 1.0f;
    float maxHeightJump = 100.0f;
    float timeBeginJump = 0.0f;
    float timeLerpJump = 100.0f;
    float timeFallJumper = 2.0f;
    float countTimeFallJumper = 0.0f;
    float timeFallPower = 0.3f;
    float countTimeFallPower = 0.0f;
    float timeFallNormal = 0.2f;
    float countTimeFallNormal = 0.0f;
    // The hero's model is hidden on the bonus road; the camera skips its height damping then.
    bool hideMeshBonus = false;
    bool overBonusRoad = false;
    // The point of the lane the hero last settled in (x = lane offset, z = 0); the knock-back
    // returns there and the chaser stands at its x after a crash.
    glm::vec3 oldPointBefore{0.0f};
    int numberLaneOld = 0;
    int numberLaneNew = 0;
    // Wall ride on a board: 0 none, 1 left wall, 2 right wall.
    int handleJumpSkisWall = 0;
    TypeCollider lastTypeCollider = TypeCollider::top;
    bool mesStartBack = false;
    bool doneBackHero = true;
    float speedBack = 1.0f;
    int sightCheckBack = 1;
    TypeCollider typeCollider = TypeCollider::top;
    // Instance id of the collider whose contact end may start a fall.
    int checkEnterExitCol = 0;
    std::vector<engine::Ref<engine::Collider>> listCollCheck;
    // While backScene the hero gets no gravity and no downward push.
    TypeFalling dieType = TypeFalling::back;
    std::string valueChallenge;
    int indexChallenge = -1;
    // A gate the camera follows; the board model in use; the board hidden during a flight or in
    // the pit car; the hero's copy of the balloon.
    engine::Ref<engine::GameObject> itemCamera;
    engine::Ref<engine::GameObject> skisNow;
    engine::Ref<engine::GameObject> skisHide;
    engine::Ref<engine::GameObject> myHotAirBalloon;
    float speedFlying = 1.0f;
    float timeFlying = 0.0f;
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;

    glm::vec3 GetOldPoint() const { return oldPointBefore; }

    void DeclareRefs(engine::RefVisitor& v) override {
        v(listObjectHide, aniHero, myCollider, pointCheckRay, pointShowHero, effectPoint, mySkis, myRigidbody,
          listCollCheck, itemCamera, skisNow, skisHide, myHotAirBalloon);
    }

    // ---- clips and animation states (HeroController_Animation.cpp)
    void CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    // Plays a clip for the menus without rewinding; returns its length / speedAni (0 when missing).
    float CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    // The run clip of a base run kind (null for kinds without one, such as runBonus).
    const Clip& RunClipOf(TypeAniRun kind) const;
    // typeAniRun = kind and its run clip plays looped at the base-run speed.
    void SwitchToRun(TypeAniRun kind);
    // Plays a clip looped at the base-run speed (Modules::moreSpeedAni, capped at maxSpeedAni).
    void PlayBaseRunClip(const Clip& clip, TypeAniRun typeAni);
    // A clip drawn uniformly from the list (null when empty).
    Clip RandomClip(const ClipList& clips);
    // Whether the clip player is playing any clip.
    bool AnyClipPlaying() const;
    // ---- end of clips and animation states

    // ---- physics body, life cycle, reset and revive (HeroController_Body.cpp)
    void AddForceHero(float value);
    void SetRigibodyNormal();
    void RemoveForceHero(bool sleep);
    void RemoveSpeedSlow();
    void ReStart(bool setHeroStatus);
    void ResetStatus();
    void SetupShowMenu(int indexValue);
    void UpdateFarEnemy();
    void ResetItemUse();
    // Places the hero at `position` and keeps its body in step (a kinematic body is moved too).
    void PlaceHero(const glm::vec3& position);
    // The debug key T was released this frame, debug keys are on ("debug.keys") and this is the
    // running hero.
    bool DebugSneakersRequested() const;
    // ---- end of physics body, life cycle, reset and revive

    // ---- steering, lanes, roll and board (HeroController_Lanes.cpp)
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void UseSkis();
    void AutoControlLast();
    void MoveHero(bool moveLeft);
    void SetDoneMoveLeftRight();
    bool ResetDown(bool addFore, bool checkDown);
    void RemoveGuide();
    void LaneChangeStep(float deltaTime);
    // ---- end of steering, lanes, roll and board

    // ---- jumps, falls, ground, balloon (HeroController_Jumps.cpp)
    void JumpHero();
    void RiseStep(float deltaTime);
    void SetFallJumpHero();
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    bool CheckNearGround(float heightCheck) const;
    void SetAniFalling();
    void SetDownBonusRoad(int typeAni);
    void FlyBalloon();
    void RunFlyBalloon();
    void CheckCeintBlock();
    void PlayEnterPitAni();
    // ---- end of jumps, falls, ground, balloon

    // ---- contacts, crashes, knock-back (HeroController_Contacts.cpp)
    void ColliderWithBarrier(TypeFalling typeDie);
    void ColliderObjectSlowSpeed();
    void RebornSkis();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    void GetCollWhenBack();
    void SetDoneBackHero();
    void HandleOnTerrain();
    void SetBackObjectFollow();
    void ShowPanelCrack();
    void ShowBoxSaveMe();
    void DestroyBalloon();
    void SetStopGame();
    float GetGroundNear() const;
    void KnockBackStep(float deltaTime);
    // In play: below y -5 on the bonus road the hero drops out of it; below y -50 or beyond
    // |x| 10 elsewhere the run is over at once.
    void WorldLimitTest();

private:
    // The class of a contact from where it touched the collider, before the obstacle's overrides.
    TypeCollider ClassifyContact(const engine::Collision& collision, const BarrierInformation* barrier) const;
    void ApplyObstacleOverrides(const BarrierInformation* barrier);
    void ApplyContactOutcome(engine::GameObject& other, const BarrierInformation* barrier);
    // Settling after a fall, or the end of the balloon's descent onto `ground`.
    void LandOn(engine::GameObject& ground);
    // False when the side contact ends the outcome (crash, board break, wall ride, ignored).
    bool HandleSideContact(const BarrierInformation* barrier);
    void StartWallRide(bool leftSide);
    // Hero state, clip and extras of a crash kind; returns the delay of the revive box (seconds).
    float PlayCrash(TypeFalling typeDie);
    void ChaserCatches();

public:
    // ---- end of contacts, crashes, knock-back

    // ---- pick-ups and timed power-ups (HeroController_Pickups.cpp)
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveSkisItem(bool setAni);
    void RemoveProgress(TypeItems codeItem);
    void UpdateXPoint();
    void AudoHideChallenge();
    void SetAniAddSneaker();
    void SetAniAddMagnet();
    void SetAniRemoveSkis();
    void SetAniRemoveSneaker();
    void SetAniRemoveMagnet();
    void SetAniAfterFall();
    // A letter of the challenge word (valueChallenge at indexChallenge), from RunFunctionItem;
    // the kinds that lift the hero off the track go to RunFlightItem of the flights block.
    void CollectLetter();
    // ---- end of pick-ups and timed power-ups

    // ---- flights, balloon, bonus road, gates, pit (HeroController_Flights.cpp)
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void SetAniAddRocket();
    void SetAniAddJumper();
    void SetAniAddCable();
    void SetAniAddPitCar();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void SetAniRemoveJumperRocketCable();
    void SetFallBalloon();
    void CheckEffectBonusDone();
    void RunEnterForest();
    void RemovePitCar();
    // The trigger work of the flight, bonus-road and gate kinds; returns false when the trigger
    // entry must stop here (the kind's work is done).
    // Goes on (true): trampoline and roadBonus (the hero is put at the item, which stays in view),
    // pitGate, nextLoadGate and every kind not listed here. Stops (false): balloon (its run work
    // is done here too), nextGate, startTunner, endTunner and exitPitGate.
    bool HandleFlightTrigger(engine::GameObject& item, TypeItems kind);
    // Puts the scene gate the camera followed (itemCamera) back under the parent it had on its
    // segment, hidden, at the local place it had there, so the segment shows it again at its next
    // lay-out; a gate whose segment is gone is destroyed. Nothing without a gate out. The camera's
    // return calls it in place of destroying the gate.
    void ReturnItemCamera();
    // Where itemCamera sat on its segment before it was detached.
    engine::Ref<engine::GameObject> itemCameraParent;
    glm::vec3 itemCameraLocalPoint{0.0f};
    glm::quat itemCameraLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The RunFunctionItem work of jetpack, trampoline, hoverbike, balloon, roadBonus, boxBonus,
    // forestGate and pitCar; pointXItems is the x whose lane the hero takes. Other kinds: nothing.
    void RunFlightItem(TypeItems codeItem, float pointXItems);
    // ---- end of flights, balloon, bonus road, gates, pit

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace qv
