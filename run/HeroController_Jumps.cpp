/*
 * Lifts the hero and lets him drop again, for jumps, flying items, the rise into the bonus road
 * and the balloon. JumpHero picks a speed and a top height and sets mesStartJump; RiseStep then
 * moves him toward that top and, once there, calls SetFallJumpHero on each step as long as the
 * flag stays set. SetFallJumpHero holds him up while a timer, an item card or the bonus effect
 * requires it, then starts the fall. The balloon has its own pair, FlyBalloon and RunFlyBalloon,
 * tied by mesFlyBalloon.
 */
#include "run/HeroController.h"

#include "run/BonusRoadDown.h"
#include "run/CameraController.h"
#include "run/ChangeHeightFog.h"
#include "run/EnemyController.h"
#include "run/ShadowFixed.h"
#include "run/TerrainController.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

// The ground test of a lane change or roll: ground this far below the ray point still counts.
constexpr float kStepDownHeight = 5.5f;
// A power jump needs this much room above its top (the hero's head).
constexpr float kPowerJumpHeadRoom = 3.6f;
// The camera's smooth time while a flying item carries the hero.
constexpr float kFlightTimeFollow = 0.1f;
// How fast the camera levels out while the balloon rises, degrees per second.
constexpr float kBalloonCameraLevelSpeed = 70.0f;
const glm::vec3 kBonusCameraPoint{0.0f, 19.5f, -5.5f};
const glm::vec3 kBonusCameraAngle{25.0f, 0.0f, 0.0f};

bool AnyFlightItem() { return Modules::useRocket || Modules::useJumper || Modules::useCable; }

// The state bonusEffect is used on the way into the bonus road and on the way out; overBonusRoad,
// set by SetDownBonusRoad, tells the two apart.
bool RisingIntoBonusRoad(const HeroController& hero) {
    return Modules::statusGame == StatusGame::bonusEffect && !hero.overBonusRoad;
}

CameraController* Camera() { return Modules::cameraController.Get(); }

engine::Animator* BonusEffectAnimator() {
    engine::GameObject* effect = Modules::panelBGEffectBonus.Get();
    return effect ? effect->GetComponent<engine::Animator>() : nullptr;
}

void OpenBonusEffect() {
    engine::GameObject* effect = Modules::panelBGEffectBonus.Get();
    if (!effect) return;
    effect->SetActive(true);
    if (engine::Animator* animator = effect->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

// Whether a jetpack or hoverbike timer card is shown: the hero stays up as long as one is.
bool FlightCardShown() {
    engine::GameObject* cards = Modules::containMesItems.Get();
    if (!cards) return false;
    for (int i = 0; i < cards->transform().childCount(); ++i) {
        engine::GameObject& card = cards->transform().GetChild(i)->gameObject();
        const auto* panel = card.GetComponent<PanelShowUseItem>();
        if (!panel || !card.activeSelf()) continue;
        if (panel->codeItemNow == TypeItems::jetpack || panel->codeItemNow == TypeItems::hoverbike) return true;
    }
    return false;
}

// Only the children are switched, so the hero object itself stays active. The shadow is looked up
// with inactive objects included, because it may sit under a child that the loop has just switched
// off.
void ShowHeroParts(HeroController& hero, const bool show) {
    engine::Transform& self = hero.transform();
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject().SetActive(show);
    if (auto* shadow = hero.gameObject().GetComponentInChildren<ShadowFixed>(true)) shadow->SetActiveShadow(show);
}

// The height the running flying item carries the hero to.
std::optional<float> FlightItemHeight(const HeroController& hero) {
    if (Modules::useJumper) return hero.jumpJumperHeight;
    if (Modules::useRocket) return hero.jumpRocketHeight;
    if (Modules::useCable) return hero.jumpCableHeight;
    return std::nullopt;
}

// Angles read as 0..360; the camera's tilt is levelled the short way.
float SignedAngle(const float degrees) {
    // fmod keeps the sign of its input, so both corrections are needed to land above -180 and up
    // to 180: 350 becomes -10, and -190 becomes 170.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace

// Starts a rise but leaves the movement to RiseStep. Plain and power heights are added to the
// hero's present y, while the bonus and item heights are world heights taken as they are.
void HeroController::JumpHero() {
    RemoveForceHero(true);
    // Must come before the body is set up below: ending a roll can call SetRigibodyNormal through
    // SetFallingAfterAction, as doneJumpHero may still be true here.
    ResetDown(false, false);
    checkFalling = false;
    const glm::vec3 position = transform().position();
    if (doneMoveLeftRight && doneJumpHero && doneBackHero) {
        oldPointBefore = glm::vec3(moveLeftRight * static_cast<float>(numberLaneOld), position.y, 0.0f);
    }
    engine::Rigidbody* body = myRigidbody.Get();
    if (body) body->isKinematic = false;
    speedJump = numSpeedAct * speedJumpNormal;
    countTimeFallNormal = 0.0f;
    timeLerpJump = 1.0f;
    maxHeightJump = position.y + jumpNormalHeight;

    const auto carried = [&](const float speedFactor, const float timeLerp, const float height) {
        speedJump = numSpeedAct * speedFactor;
        if (body) body->isKinematic = true;
        timeLerpJump = timeLerp;
        maxHeightJump = height;
    };
    if (RisingIntoBonusRoad(*this)) {
        carried(speedJumpBonus, 0.02f, jumpBonusHeight);
        Modules::startBonusRoad = false;
        OpenBonusEffect();
    } else if (Modules::useJumper) {
        carried(speedJumpJumper, 0.03f, jumpJumperHeight);
        countTimeFallJumper = 0.0f;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        carried(speedJumpRocket, 0.02f, jumpRocketHeight);
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        carried(speedJumpCable, 0.02f, jumpCableHeight);
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        // Under a ceiling too low for the higher jump the plain height and speed stay.
        const engine::Physics* physics = world().GetService<engine::Physics>();
        const glm::vec3 origin = pointCheckRay ? pointCheckRay->transform().position() : position;
        const auto roof = physics ? physics->Raycast(origin, glm::vec3(0.0f, 1.0f, 0.0f)) : std::nullopt;
        // No hit means open sky. With a jumpPowerHeight of 10 and the hero at y 2, the roof has to
        // lie above 2 + 10 + 3.6 = 15.6, otherwise the plain values set earlier stay in force.
        if (!roof || roof->point.y > position.y + jumpPowerHeight + kPowerJumpHeadRoom) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = position.y + jumpPowerHeight;
        }
        countTimeFallPower = 0.0f;
    }

    doneJumpHero = false;
    if (body) {
        body->useGravity = false;
        body->interpolate = false;
    }
    addMoreMove = 0;
    mesStartJump = true;
    timeBeginJump = 1.0f;
    if (CameraController* camera = Camera()) camera->timeFollow = AnyFlightItem() ? kFlightTimeFollow : timeLerpJump;
}

// One step of the rise. It stays active at the top: SetFallJumpHero can return without clearing
// mesStartJump, and the next step then calls it again, which is how its waiting timers advance.
void HeroController::RiseStep(const float deltaTime) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::enterPit) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // Per frame, not per second: the rise slows to two thirds of its speed over 50 frames.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    const glm::vec3 position = transform().position();
    const glm::vec3 top(position.x, maxHeightJump, 0.0f);
    // With speedJump 30 the hero climbs at about 29.7 units per second on the first step (30 /
    // 1.01) and at 20 from the fiftieth on (30 / 1.5).
    const glm::vec3 moved = engine::mathf::MoveTowards(position, top, speedJump / timeBeginJump * deltaTime);
    PlaceHero(moved);
    if (maxHeightJump - moved.y <= 0.0f) {
        SetFallJumpHero();
        return;
    }
    const std::optional<float> itemHeight = FlightItemHeight(*this);
    if (itemHeight && moved.y < *itemHeight) {
        if (CameraController* camera = Camera()) camera->timeFollow = kFlightTimeFollow;
    }
}

// Asked again on each step while the hero is at his top. No early return here clears mesStartJump
// itself; only the end of the method does that and begins the fall.
void HeroController::SetFallJumpHero() {
    // A jump blocked at the side first sends the hero back. The value is cleared at once, so the
    // next call skips this branch, and stopMoveLeftRight makes LaneChangeStep stand still.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    if (FlightCardShown()) return;

    const float deltaTime = time().deltaTime;
    if (RisingIntoBonusRoad(*this)) {
        // Until startBonusRoad is set the hero is pinned at jumpBonusHeight. The scene change
        // waits for the effect's state BGEffectBonusRoadShow, and hideMeshBonus keeps it from
        // running again on the following steps.
        if (!Modules::startBonusRoad) {
            engine::Animator* effect = BonusEffectAnimator();
            if (!hideMeshBonus && effect && effect->currentStateName() == "BGEffectBonusRoadShow") {
                // The effect covers the screen: the hero is taken out of the picture while the
                // track turns into the bonus road.
                hideMeshBonus = true;
                ShowHeroParts(*this, false);
                numberLaneOld = numberLaneNew = 0;
                const glm::vec3 centre(0.0f, transform().position().y, 0.0f);
                PlaceHero(centre);
                oldPointBefore = centre;
                PageMainGame* page = PageMainGame::FindRunPage();
                if (page && page->createEnemyLeft) {
                    if (auto* chaser = page->createEnemyLeft->GetComponent<EnemyController>()) chaser->HideMesh();
                }
                if (TerrainController* terrain = Modules::terrainController.Get()) terrain->SetBonusScene();
                if (CameraController* camera = Camera()) {
                    camera->SetPointAngle(kBonusCameraPoint, kBonusCameraAngle, Modules::timeShowChest, 1.0f);
                    Modules::PlayAudioClipLoop(Modules::audioRoadBonus, camera->transform());
                }
                effect->SetTrigger("TriClose");
            }
            PlaceHero(glm::vec3(transform().position().x, jumpBonusHeight, 0.0f));
            return;
        }
        // The bonus road now runs forward: the hero is shown and dropped onto it.
        Modules::statusGame = StatusGame::play;
        // With statusGame now play, RisingIntoBonusRoad is false and this block is not entered
        // again; the calls that follow only have to sit out the remaining waits before the drop.
        Modules::startBonusRoad = false;
        mesStartMove = false;
        doneMoveLeftRight = true;
        mesStartBack = false;
        doneBackHero = true;
        hideMeshBonus = false;
        ShowHeroParts(*this, true);
        SetAniFalling();
        if (CameraController* camera = Camera()) camera->ResetTimeFollow();
    } else if (Modules::useJumper) {
        // This wait and timeFallNormal below add up: with timeFallJumper 2 and timeFallNormal 0.5
        // the hero hangs for about 2.5 seconds. Power jumps add their own wait the same way;
        // rocket and cable have only the normal one.
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += deltaTime;
            return;
        }
    } else if (Modules::usePower) {
        if (countTimeFallPower < timeFallPower) {
            countTimeFallPower += deltaTime;
            return;
        }
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += deltaTime;
        return;
    }

    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore = glm::vec3(moveLeftRight * static_cast<float>(numberLaneOld), transform().position().y, 0.0f);
    AddForceHero(7.0f);
    bool endedFlight = true;
    if (Modules::useJumper) RemoveJumperItem(true);
    else if (Modules::useRocket) RemoveRocketItem(true);
    else if (Modules::useCable) RemoveCableItem(true);
    else endedFlight = false;
    if (endedFlight) {
        if (CameraController* camera = Camera()) camera->ResetTimeFollow();
    }
}

// True means that a fall has begun; false covers both standing on ground and the states in which
// nothing was done. During a jump it does nothing, since RiseStep and SetFallJumpHero handle that
// fall.
bool HeroController::SetFallingAfterAction(const bool addFore, const bool checkDown) {
    const StatusGame state = Modules::statusGame;
    if (state == StatusGame::flyScene || state == StatusGame::bonusEffect || AnyFlightItem() || !doneJumpHero) {
        return false;
    }
    SetRigibodyNormal();
    if (addFore) AddForceHero(7.0f);
    if (checkDown && !CheckNearGround(kStepDownHeight) && !isDown) {
        // Stepped over an edge.
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(const float heightCheck) const {
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (!physics) return true;
    const glm::vec3 origin = pointCheckRay ? pointCheckRay->transform().position() : transform().position();
    const auto hit = physics->Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f));
    // Nothing below counts as ground: the world-limit test ends a run that falls out of the world.
    if (!hit || !hit->collider) return true;
    // The sinking piece sits on the object above its boxes.
    if (const auto* sinking = hit->collider->gameObject().GetComponentInParent<BonusRoadDown>()) {
        return !sinking->GetStatusTrap();
    }
    return std::abs(hit->point.y - origin.y) <= heightCheck;
}

// Picks by the current run. A run without an entry here, such as runSneaker, or one with an empty
// clip gets no new animation, yet statusHero still becomes fall.
void HeroController::SetAniFalling() {
    using T = TypeAniRun;
    constexpr float kCap = kNoSpeedCap;
    if (aniFallNormal && typeAniRun == T::runNormal) CallAniNew(aniFallNormal, T::fallNormal, false, 1.0f, 0.0f, kCap);
    else if (aniFallMagnet && typeAniRun == T::runMagnet) CallAniNew(aniFallMagnet, T::fallMagnet, false, 1.0f, 0.0f, kCap);
    else if (aniFallSkis && typeAniRun == T::runSkis) CallAniNew(aniFallSkis, T::fallSkis, false, 1.0f, 0.0f, kCap);
    else if (aniFallSkisMagnet && typeAniRun == T::runSkisMagnet) {
        CallAniNew(aniFallSkisMagnet, T::fallSkisMagnet, false, 1.0f, 0.0f, kCap);
    }
    statusHero = StatusHero::fall;
}

void HeroController::SetDownBonusRoad(const int typeAni) {
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == 1) CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1.0f, 0.0f, kNoSpeedCap);
    else if (typeAni == 0) SetAniFalling();
    else CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
    OpenBonusEffect();
    Invoke(&HeroController::CheckEffectBonusDone, 0.1f);
}

// Prepares the flight; RunFlyBalloon does the movement. The body is made kinematic and gravity is
// switched off, so that gravity does not work against those steps.
void HeroController::FlyBalloon() {
    checkFalling = false;
    if (CameraController* camera = Camera()) camera->ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (engine::Rigidbody* body = myRigidbody.Get()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->interpolate = false;
    }
    mesFlyBalloon = true;
    if (CameraController* camera = Camera()) {
        if (auto* fog = camera->gameObject().GetComponent<ChangeHeightFog>()) fog->SetEnabled(true);
    }
    runTimeFlying = 0.0f;
}

// Has two phases: below balloonHeight the hero climbs and the camera levels out, at balloonHeight
// the flight time counts up until SetFallBalloon.
void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const float deltaTime = time().deltaTime;
    const glm::vec3 position = transform().position();
    const glm::vec3 moved = engine::mathf::MoveTowards(position, glm::vec3(position.x, balloonHeight, 0.0f),
                                                       speedFlying * deltaTime);
    PlaceHero(moved);
    if (balloonHeight - moved.y <= 0.0f) {
        // isFlying keeps the scenery from being changed again on the later steps at the top.
        if (!isFlying) {
            // A new scenery is laid while the hero is up.
            PageMainGame* page = PageMainGame::FindRunPage();
            if (TerrainController* terrain = page ? page->terrainController.Get() : nullptr) terrain->SetNewScene(-1);
            isFlying = true;
        }
        runTimeFlying += deltaTime;
        if (timeFlying <= runTimeFlying) SetFallBalloon();
        return;
    }
    CameraController* camera = Camera();
    if (!camera) return;
    engine::Transform& view = camera->transform();
    glm::vec3 angles = view.eulerAngles();
    const float tilt = SignedAngle(angles.x);
    // Only a positive tilt is reduced, and max stops it at 0: 25 degrees becomes 23.6 after a step
    // of 0.02 seconds. An angle read as 350 is -10 and stays as it is.
    if (tilt > 0.0f) {
        angles.x = std::max(0.0f, tilt - kBalloonCameraLevelSpeed * deltaTime);
        view.SetEulerAngles(angles);
    }
}

// Three results: nothing overhead allows the hoverbike, a collider outside the default layer
// forbids it, and one on the default layer leaves the earlier setting unchanged.
void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (!physics) return;
    const glm::vec3 origin = pointCheckRay ? pointCheckRay->transform().position() : transform().position();
    const auto hit = physics->Raycast(origin, glm::vec3(0.0f, 1.0f, 0.0f));
    if (!hit || !hit->collider) {
        Modules::SetAllowHoverbike(true);
    } else if (hit->collider->gameObject().layer() != engine::LayerTable::kDefault) {
        // Under a roof of the track the head-start hoverbike cannot be launched.
        Modules::SetAllowHoverbike(false);
    }
}

// doneJumpHero is set because the pit may cut a jump short; RiseStep drops mesStartJump by itself
// while the state is enterPit.
void HeroController::PlayEnterPitAni() {
    doneJumpHero = true;
    checkFalling = false;
    CallAniNew(aniCarEnter, TypeAniRun::enterPit, false, 1.0f, 0.0f, kNoSpeedCap);
}

}  // namespace qv
