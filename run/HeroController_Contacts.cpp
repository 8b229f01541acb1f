/*
 * Turns physics contacts into a landing, a stumble, a board break or a crash, and carries out the
 * knock-back that can follow. OnCollisionEnter classifies the contact, lets the obstacle override
 * the result in typeCollider, and ApplyContactOutcome acts on it. A crash goes through
 * ColliderWithBarrier, which starts knock-back and clip, sets the status to over and schedules the
 * revive box. KnockBackStep, driven by Update, takes the hero back to the x of oldPointBefore, and
 * SetDoneBackHero restores the body. The world limits and the ground probe stand at the end.
 */
#include "run/HeroController.h"

#include "run/BarrierController.h"
#include "run/CameraController.h"
#include "run/ChangeHeightFog.h"
#include "run/EnemyController.h"
#include "run/PlaySparksSkis.h"
#include "run/TerrainController.h"
#include "screens/MessageSaveMe.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

// A lane-centre distance below which a side contact counts as head-on: the obstacle stands in
// the lane the hero was running in.
constexpr float kSameLaneDistance = 1.5f;
// Contact heights in the collider's local space (its box spans -0.5 .. 0.5): below these the
// hero touched with its feet.
constexpr float kBottomStanding = -0.4f;
// Higher than the standing limit: a touch at local y -0.2 is a foot contact for a rolling hero but
// not for a standing one.
constexpr float kBottomRolling = -0.1f;
// A touch within 0.05 of the collider's middle belongs to neither side, and the later tests in
// ClassifyContact decide.
constexpr float kSideThreshold = 0.05f;
// Radius of the obstacle sweep taken when a knock-back starts (units).
constexpr float kBackCheckRadius = 15.0f;
// The camera's follow time while it should stay where the hero crashed.
constexpr float kCameraFreezeFollow = 0.001f;
constexpr float kPanelCrackDelay = 0.5f;
constexpr float kBalloonDestroyDelay = 3.0f;
constexpr float kPushDown = 7.0f;
constexpr float kNearGroundCheck = 5.5f;
// World limits: the bonus road is left below kBonusRoadFloor, the world below kWorldFloor or
// beyond |x| kWorldHalfWidth.
constexpr float kBonusRoadFloor = -5.0f;
constexpr float kWorldFloor = -50.0f;
constexpr float kWorldHalfWidth = 10.0f;
// The ground probe steps 0.1 below an obstacle hit and gives up after this many casts.
constexpr float kProbeStepBelowHit = 0.1f;
constexpr int kProbeCasts = 6;

bool FlyingItemOn() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// Null when there is no run page or it has no camera, so callers test the result.
CameraController* PageCamera() {
    PageMainGame* page = PageMainGame::FindRunPage();
    return page ? page->cameraController.Get() : nullptr;
}

bool IsSide(const TypeCollider type) { return type == TypeCollider::left || type == TypeCollider::right; }

// Ends every hoverboard timer card; the board goes when its card closes.
void EndHoverboardCards() {
    engine::GameObject* contain = Modules::containMesItems.Get();
    if (!contain) return;
    engine::Transform& cards = contain->transform();
    for (int i = 0; i < cards.childCount(); ++i) {
        auto* card = cards.GetChild(i)->gameObject().GetComponent<PanelShowUseItem>();
        if (card && card->codeItemNow == TypeItems::hoverboard) card->RemovePanel(true);
    }
}

void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) { Modules::PlayAudioClipFree(clip, false); }

}  // namespace

// ------------------------------------------------------------------ contact start and end

void HeroController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = collision.gameObject();
    const int otherId = static_cast<int>(other.instanceId());
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::flyScene) {
        // Outside play and flight only the id is kept, so that a later exit from this object is
        // still recognised once the run goes on.
        checkEnterExitCol = otherId;
        return;
    }
    doneJumpHero = true;
    // A touch ends the state of a move clip, so that the run returns once that clip has ended; a
    // base run keeps its state (its clip loops on, and a bump on the ground changes nothing).
    if (Modules::statusGame != StatusGame::flyScene && handleJumpSkisWall == 0 && !CheckAniRunBasic()) {
        mesAniRunNow = TypeAniRun::none;
    }
    // Front stands for the pit case below, which returns before the contact is classified.
    typeCollider = TypeCollider::front;

    BarrierInformation* barrier = other.GetComponent<BarrierInformation>();
    if (barrier && barrier->typeFalling == TypeFalling::pitFall) {
        // Before every other test: a pit swallows the hero whatever it rides or flies.
        PlayOnce(Modules::audioColliderDie);
        ColliderWithBarrier(TypeFalling::pitFall);
        return;
    }
    typeCollider = ClassifyContact(collision, barrier);
    ApplyObstacleOverrides(barrier);
    // Only an object under the feet is remembered. If a side bump replaced it, leaving the bumped
    // obstacle would look like running off an edge in OnCollisionExit.
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = otherId;
    // A flying hero neither lands, stumbles nor crashes from here on. The overrides have already
    // run, so a traffic light is recorded in flight too.
    if (FlyingItemOn()) return;
    ApplyContactOutcome(other, barrier);
}

// Works from the last contact point in the hero's collider space, so the limits follow the
// collider's scale. The foot test comes first, then the sides, then the object's position; a
// contact without points counts as front.
TypeCollider HeroController::ClassifyContact(const engine::Collision& collision,
                                             const BarrierInformation* barrier) const {
    if (collision.contactCount() == 0) return TypeCollider::front;
    const engine::Transform& touched = collision.transform();
    const glm::vec3 objectPosition = touched.position();
    const glm::vec3 p = collision.GetContact(collision.contactCount() - 1).point;
    const engine::GameObject* colliderObject = myCollider.Get();
    const glm::vec3 q = colliderObject ? colliderObject->transform().InverseTransformPoint(p)
                                       : transform().InverseTransformPoint(p);
    // oldPointBefore holds the lane the hero came from. With its x at 0, an obstacle at x 1 stands
    // in that lane and one at x 3 does not, so touching the second from the side is a side
    // contact.
    const bool inRunLane = std::fabs(objectPosition.x - oldPointBefore.x) < kSameLaneDistance;

    if (q.y < (isDown ? kBottomRolling : kBottomStanding)) {
        // Low on an obstacle's face rather than on its top: head-on.
        const float topBand = touched.localScale().y * 0.5f + objectPosition.y - 1.5f;
        if (barrier && barrier->typeBarrier != TypeBarrier::neverFall && p.y < topBand) return TypeCollider::front;
        return TypeCollider::bottom;
    }
    if (q.x < -kSideThreshold) return inRunLane ? TypeCollider::front : TypeCollider::left;
    if (q.x > kSideThreshold) return inRunLane ? TypeCollider::front : TypeCollider::right;
    // An object centred at a smaller z than the hero counts as ground, not as something run into.
    if (objectPosition.z < transform().position().z) return TypeCollider::bottom;
    // In the running lane a neverFall obstacle cannot cause a crash by this route: what would be
    // front becomes bottom.
    if (barrier && barrier->typeBarrier == TypeBarrier::neverFall && inRunLane) return TypeCollider::bottom;
    return TypeCollider::front;
}

void HeroController::ApplyObstacleOverrides(const BarrierInformation* barrier) {
    if (!barrier) return;
    // Leaves typeCollider alone when neither wall flag is set; the left flag is tested first and
    // wins if both are.
    const auto wallSide = [&] {
        if (barrier->isWallLeft) {
            typeCollider = TypeCollider::left;
        } else if (barrier->isWallRight) {
            typeCollider = TypeCollider::right;
        }
    };
    switch (barrier->typeBarrier) {
        case TypeBarrier::slowSpeed:
            // Replaces any classification, so even a touch from above is a stumble and LandOn does
            // not run.
            typeCollider = TypeCollider::slower;
            break;
        case TypeBarrier::alwaysFall:
            // Front is the starting value even when the feet touched; a wall flag may still turn
            // it into a side.
            typeCollider = TypeCollider::front;
            wallSide();
            break;
        default:
            // A side found from the contact itself is kept; only front and bottom give way to the
            // wall flags.
            if (typeCollider == TypeCollider::front || typeCollider == TypeCollider::bottom) wallSide();
            break;
    }
    const engine::GameObject* parent = barrier->parentBarrier.Get();
    // A substring test, so parents whose names carry extra text before or after still match.
    if (parent && parent->name().find("PreTrafficLight") != std::string::npos) {
        // Every class, flying too: the track keeps where the hero met the lights.
        Modules::beCollisionTrafficLight = true;
        PageMainGame* page = PageMainGame::FindRunPage();
        // The run page's terrain goes first; the one in Modules is used when the page or its
        // terrain is missing.
        TerrainController* terrain = page && page->terrainController ? page->terrainController.Get()
                                                                     : Modules::terrainController.Get();
        if (terrain) terrain->GetTrerrainPos();
    }
}

void HeroController::ApplyContactOutcome(engine::GameObject& other, const BarrierInformation* barrier) {
    switch (typeCollider) {
        case TypeCollider::bottom:
            // Without this condition, each step from one ground piece to the next would restart
            // the run clip and the camera's follow time.
            if (checkFalling) LandOn(other);
            break;
        case TypeCollider::front:
            // The board is spent instead of the hero. Without a board, a front contact with an
            // object that has no BarrierInformation does nothing.
            if (Modules::useSkis) {
                RebornSkis();
            } else if (barrier) {
                PlayOnce(Modules::audioColliderDie);
                ColliderWithBarrier(barrier->typeFalling);
            }
            break;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            break;
        case TypeCollider::left:
        case TypeCollider::right:
            // False means the contact needs no wall memory, so lastTypeCollider keeps its earlier
            // value.
            if (!HandleSideContact(barrier)) return;
            break;
        default:
            break;
    }
    // Runs after the stumble, which compares with the previous contact. Two touches of a left wall
    // in a row cost one step of distanceEnemy; two left hits on ordinary obstacles cost two,
    // because those store top.
    if (IsSide(typeCollider)) {
        const bool wall = barrier && (barrier->isWallLeft || barrier->isWallRight);
        lastTypeCollider = wall ? typeCollider : TypeCollider::top;
    }
}

void HeroController::LandOn(engine::GameObject& ground) {
    if (Modules::statusGame != StatusGame::flyScene) {
        HandleOnTerrain();
        // False skips the jump and fall check in SetReturnRunBasic, since the landing is what ends
        // those clips. A roll is left to finish first.
        if (!isDown) SetReturnRunBasic(false);
        AutoControlLast();
        return;
    }
    // In flight, touches before the driver clip has started are ignored, so the take-off cannot
    // count as a landing.
    if (mesAniRunNow != TypeAniRun::balloonDriver) return;
    // The end of the balloon's descent: the balloon stays where it landed and goes a little later.
    HandleOnTerrain();
    // ReturnRunBasic waits for this clip to end and only then sets the status back to play.
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0.0f, kNoSpeedCap);
    if (engine::GameObject* balloon = myHotAirBalloon.Get()) balloon->transform().SetParent(&ground.transform(), true);
    Invoke(&HeroController::DestroyBalloon, kBalloonDestroyDelay);
    if (PageMainGame* page = PageMainGame::FindRunPage()) {
        if (auto* fog = page->gameObject().GetComponent<ChangeHeightFog>()) {
            fog->ResetValue();
            fog->SetEnabled(false);
        }
    }
}

// Returns true only when an ordinary side hit was handled to the end, which lets the caller
// remember the wall. A second hit during a knock-back breaks the board or crashes the hero.
bool HeroController::HandleSideContact(const BarrierInformation* barrier) {
    if (!doneBackHero) {
        // A second side hit while knocked back.
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
        }
        return false;
    }
    // While a wall ride is on, further side contacts have no effect.
    if (handleJumpSkisWall != 0) return false;
    if (barrier && barrier->supportSkis && Modules::useSkis) {
        StartWallRide(typeCollider == TypeCollider::left);
        return false;
    }
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    // The stumble above may already have crashed the hero and begun a knock-back, which clears
    // doneBackHero; this keeps it from being started twice.
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
    return true;
}

void HeroController::StartWallRide(const bool leftSide) {
    JumpHero();
    // 1 is the left wall, 2 the right, 0 no ride. While it is not zero, contacts leave the clip
    // state alone; SetDoneBackHero and ReStart set it back.
    handleJumpSkisWall = leftSide ? 1 : 2;
    const bool magnet = Modules::useMagnet;
    if (leftSide) {
        CallAniNew(magnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                   magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false, 1.0f, 0.0f, kNoSpeedCap);
    } else {
        CallAniNew(magnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                   magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false, 1.0f, 0.0f,
                   kNoSpeedCap);
    }
    if (engine::GameObject* board = skisNow.Get()) {
        if (auto* sparks = board->GetComponentInChildren<PlaySparksSkis>(true)) sparks->PlayParticle(leftSide);
    }
    doneMoveLeftRight = stopMoveLeftRight = true;
}

void HeroController::OnCollisionExit(const engine::Collision& collision) {
    if (Modules::statusGame != StatusGame::play) return;
    // Only leaving the remembered ground matters; parting from a bumped obstacle changes nothing.
    if (static_cast<int>(collision.gameObject().instanceId()) != checkEnterExitCol) return;
    // A lane change, jump or knock-back moves the hero itself, so losing the ground then is no
    // fall.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    // The push comes before the ground test, so a small step down is followed quickly without the
    // fall clip.
    AddForceHero(kPushDown);
    if (isDown || CheckNearGround(kNearGroundCheck)) return;
    // Ran off an edge.
    checkFalling = true;
    SetAniFalling();
    if (CameraController* camera = Modules::cameraController.Get()) camera->ResetTimeFollow();
}

// ------------------------------------------------------------------ stumble, board break, crash

void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    if (IsSide(lastTypeCollider) && lastTypeCollider == typeCollider) return;  // the same wall again
    // From 2, a first stumble leaves 1 and the hero is slowed. If another comes before
    // UpdateFarEnemy has given the step back, 0 is reached and the chaser catches the hero, or the
    // board is lost in its place.
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            EndHoverboardCards();
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!FlyingItemOn()) {
        if (CameraController* camera = PageCamera()) camera->EnableCameraShake();
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        Invoke(&HeroController::UpdateFarEnemy, static_cast<float>(Modules::timeFarEnemy));
    }
    PlayOnce(Modules::audioCollider);
}

void HeroController::RebornSkis() {
    if (engine::ParticleSystem* particles = Modules::parSkisCollider.Get()) particles->Play();
    PlayOnce(Modules::audioParColSkis);
    const engine::GameObject* centre = Modules::mainCharacter.Get();
    const glm::vec3 at = centre ? centre->transform().position() : transform().position();
    Modules::ClearTrackAround(at, Modules::rangeReborn * Modules::speedGame);
    EndHoverboardCards();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

void HeroController::ColliderWithBarrier(const TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    // On the bonus road a crash only ends the bonus: no death clip, no revive box.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    // Set before the knock-back ends, because SetRigibodyNormal and AddForceHero read it then:
    // backScene keeps gravity and push off until ShowBoxSaveMe.
    dieType = typeDie;
    mesStartJump = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    // A knock-back already under way goes on with its own speed and direction.
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
    // Also the chaser's way back (UpdateFarEnemy) and the ceiling check; the revive arms them again.
    CancelInvoke();
    // Has to follow CancelInvoke, since a backScene crash schedules the glass crack in here. The
    // result is the delay before the revive box.
    const float delay = PlayCrash(typeDie);
    if (engine::GameObject* challenge = Modules::panelChallenge.Get()) challenge->SetActive(false);
    Modules::statusGame = StatusGame::over;
    Invoke(&HeroController::ShowBoxSaveMe, delay);
    if (typeDie != TypeFalling::pitFall) {
        if (CameraController* camera = Modules::cameraController.Get()) camera->EnableCameraShake();
    }
}

float HeroController::PlayCrash(const TypeFalling typeDie) {
    const bool magnet = Modules::useMagnet;
    const bool pitCar = Modules::usePitCar;
    const auto play = [&](const Clip& clip, const TypeAniRun kind) {
        CallAniNew(clip, kind, false, 1.0f, 0.0f, kNoSpeedCap);
    };
    // Works only after SetBackObjectFollow, whose ResetTimeFollow would otherwise undo the tiny
    // follow time.
    const auto freezeCamera = [] {
        if (CameraController* camera = Modules::cameraController.Get()) camera->timeFollow = kCameraFreezeFollow;
    };
    switch (typeDie) {
        case TypeFalling::front:
            statusHero = StatusHero::fallA;
            play(aniDieFront, TypeAniRun::dieFront);
            return 1.0f;
        case TypeFalling::back:
            if (pitCar) {
                statusHero = StatusHero::fallPitCrash;
                play(magnet ? aniCarDieMagnet1 : aniCarDie1, magnet ? TypeAniRun::diePitCarMagnet1 : TypeAniRun::diePitCar1);
                freezeCamera();
                return 0.7f;
            }
            statusHero = StatusHero::fallC;
            play(aniDieCatch, TypeAniRun::dieCatch);
            ChaserCatches();
            return 1.5f;
        case TypeFalling::backScene:
            statusHero = StatusHero::fallB;
            play(aniDieBackScene, TypeAniRun::dieBackScene);
            // The crack comes at 0.5 and the revive box at 0.7, so the glass breaks first.
            Invoke(&HeroController::ShowPanelCrack, kPanelCrackDelay);
            freezeCamera();
            return 0.7f;
        case TypeFalling::policeCatch:
            if (pitCar) {
                statusHero = StatusHero::fallCPit;
                play(magnet ? aniCarCatchMagnet : aniCarCatch, magnet ? TypeAniRun::dieCarCatchMagnet : TypeAniRun::dieCarCatch);
            } else {
                statusHero = StatusHero::fallC;
                play(aniDieCatch, TypeAniRun::dieCatch);
            }
            ChaserCatches();
            return 1.5f;
        case TypeFalling::pitFall:
            statusHero = StatusHero::pitFall;
            play(magnet ? aniCarDieMagnet2 : aniCarDie2, magnet ? TypeAniRun::diePitCarMagnet2 : TypeAniRun::diePitCar2);
            return 1.0f;
    }
    return 1.0f;
}

void HeroController::ChaserCatches() {
    Modules::distanceEnemy = 0;
    PageMainGame* page = PageMainGame::FindRunPage();
    engine::GameObject* chaser = page ? page->createEnemyLeft.Get() : nullptr;
    if (auto* enemy = chaser ? chaser->GetComponent<EnemyController>() : nullptr) enemy->SetNearFarPoint(false);
}

void HeroController::ShowBoxSaveMe() {
    dieType = TypeFalling::back;  // gravity and the downward push work again for the revive
    // The status may have changed during the delay, in which case no box opens. dieType is reset
    // above in either case.
    if (Modules::statusGame != StatusGame::over || Modules::startViewOnline) return;
    engine::GameObject* box = Modules::mesSaveMeBox.Get();
    if (!box) return;
    box->SetActive(true);
    engine::log::Info("dialog {} opened", box->name());
    if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    if (auto* message = box->GetComponent<MessageSaveMe>()) message->StartShowMessage();
}

void HeroController::ShowPanelCrack() {
    engine::GameObject* crack = Modules::panelCrackGlass.Get();
    // A crack already on show is left alone, so its sound does not play twice.
    if (!crack || crack->activeSelf()) return;
    crack->SetActive(true);
    PlayOnce(Modules::audioBrokenGlass);
    if (CameraController* camera = PageCamera()) camera->ResetTimeFollow();
}

void HeroController::SetBackObjectFollow() {
    if (CameraController* camera = Modules::cameraController.Get()) {
        camera->ResetTimeFollow();
        camera->SetObjectFollow(Modules::mainCharacter.Get());
    }
    // A passed scene gate belongs to a pooled segment: it goes back there, hidden, for the
    // segment's next lay-out.
    ReturnItemCamera();
}

// ------------------------------------------------------------------ knock-back

void HeroController::BackHero(const float timeMore) {
    RemoveForceHero(true);
    // Drops the lane the hero was heading for, so it belongs to its old lane again.
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    // The direction back to the lane: at x 2 with the lane at 0 it is -1, at x -2 it is 1.
    // KnockBackStep uses it to notice the arrival.
    sightCheckBack = transform().position().x > oldPointBefore.x ? -1 : 1;
    doneBackHero = false;
    if (engine::Rigidbody* body = myRigidbody.Get()) {
        body->isKinematic = false;
        // Keeps the hero from dropping while it is moved sideways; SetDoneBackHero turns gravity
        // on again through SetRigibodyNormal.
        body->useGravity = false;
        body->interpolate = true;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::HandleBackHero(const float timeMore) {
    // A knock-back in progress is not restarted by a second request.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

// Collects the obstacles once, when a side hit starts the knock-back, and KnockBackStep tests this
// list each frame instead of asking physics again. Without physics the list is empty and no
// obstacle stops the way back.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (!physics) return;
    const engine::LayerMask mask = engine::LayerMask::Of(world().layers(), {"RNQ-Barrier"});
    for (engine::Collider* collider : physics->OverlapSphere(transform().position(), kBackCheckRadius, mask)) {
        listCollCheck.emplace_back(*collider);
    }
}

void HeroController::KnockBackStep(const float deltaTime) {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    const glm::vec3 position = transform().position();
    for (const auto& ref : listCollCheck) {
        engine::Collider* collider = ref.Get();
        // A hidden obstacle (cleared by a board break) has no extent any more.
        if (!collider || !collider->gameObject().activeInHierarchy() || !collider->enabled()) continue;
        if (!collider->bounds().Contains(position)) continue;
        // Knocked back into an obstacle that came up in the old lane.
        if (Modules::useSkis) {
            // The break clears the obstacle and the knock-back goes on. Without a board the crash
            // ends the movement and the hero stays where it hit.
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        break;
    }
    // Read again, because the crash above may just have ended the knock-back.
    if (!mesStartBack) return;
    const glm::vec3 target{oldPointBefore.x, position.y, 0.0f};
    PlaceHero(engine::mathf::MoveTowards(position, target, speedBack * deltaTime));
    // With the lane at 0 and direction -1, a hero at x 0.5 gives 0.5 and moves on; at x 0 the
    // product is 0 and the knock-back is done.
    if ((target.x - transform().position().x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    handleJumpSkisWall = 0;
    doneBackHero = true;
    const StatusGame status = Modules::statusGame;
    // The flags are already cleared here, so control returns, but a flying hero is neither snapped
    // to the lane nor given gravity.
    if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || FlyingItemOn()) return;
    const glm::vec3 position = transform().position();
    // Sets the exact lane x, so that no rounding rest is carried into the next move.
    PlaceHero({oldPointBefore.x, position.y, 0.0f});
    SetRigibodyNormal();
    // Only the plain run gets a glance to one side, chosen at random. It is a one-shot clip, and
    // ReturnRunBasic brings the run back after it.
    if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        if (world().random().Range(0, 2) == 0) {
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1.0f, 0.0f, kNoSpeedCap);
        } else {
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1.0f, 0.0f, kNoSpeedCap);
        }
    }
    AddForceHero(kPushDown);
}

// ------------------------------------------------------------------ ground, balloon, stop, limits

void HeroController::HandleOnTerrain() {
    const glm::vec3 position = transform().position();
    // Takes x from the lane number, not from where the hero touched down: with moveLeftRight 3,
    // lane -1 gives -3. Knock-backs and the lane test in ClassifyContact build on this value.
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), position.y, 0.0f};
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    if (CameraController* camera = PageCamera()) camera->ResetTimeFollow();
    statusHero = StatusHero::run;
}

void HeroController::DestroyBalloon() {
    if (engine::GameObject* balloon = myHotAirBalloon.Get()) world().Destroy(*balloon);
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
    statusHero = StatusHero::fallB;
    // From here on Update returns early, so the steps that move the hero no longer run.
    Modules::statusGame = StatusGame::stop;
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ButtonStopRecord();
    // Drops pending timers too, such as a revive box or a chaser step that was still due.
    CancelInvoke();
}

void HeroController::WorldLimitTest() {
    if (Modules::statusGame != StatusGame::play) return;
    const glm::vec3 position = transform().position();
    // On the bonus road only the height counts, and falling below its floor leads back to the run
    // instead of ending it.
    if (Modules::useBonus) {
        if (position.y < kBonusRoadFloor) SetDownBonusRoad(0);
        return;
    }
    if (position.y >= kWorldFloor && std::fabs(position.x) <= kWorldHalfWidth) return;
    // Out of the world: over at once, no crash and no revive offer.
    Modules::startViewOnline = false;
    // Since the test needs the status play, setting over first means the game over is handled
    // once.
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
}

// Casts down until it meets lasting ground and returns its height. It also returns 0 when nothing
// is found, so a caller cannot tell that from ground at height 0.
float HeroController::GetGroundNear() const {
    const engine::Physics* physics = world().GetService<engine::Physics>();
    if (!physics) return 0.0f;
    const float startY = pointCheckRay ? pointCheckRay->transform().position().y : transform().position().y;
    const int terrainLayer = world().layers().NameToLayer("RNQ-Terrain");
    // Only the start height comes from the hero; the ray goes down at x 0 and z 0 whatever the
    // lane.
    glm::vec3 origin{0.0f, startY, 0.0f};
    for (int cast = 0; cast < kProbeCasts; ++cast) {
        const auto hit = physics->Raycast(origin, {0.0f, -1.0f, 0.0f});
        if (!hit) return 0.0f;
        const engine::GameObject& object = hit->collider->gameObject();
        const auto* barrier = object.GetComponent<BarrierInformation>();
        // Ground is either a terrain-layer object without BarrierInformation or an obstacle marked
        // neverDestroy; other hits are passed through.
        if ((!barrier && object.layer() == terrainLayer) || (barrier && barrier->neverDestroy)) return hit->point.y;
        // Starting a little lower gets past the surface just hit: a hit at y 3 puts the next start
        // at 2.9.
        origin = hit->point - glm::vec3(0.0f, kProbeStepBelowHit, 0.0f);
    }
    return 0.0f;
}

}  // namespace qv
