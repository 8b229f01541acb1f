/*
 * Runs the hero's frame step and sets the hero up, restarts it and strips it of items. Update
 * first restores the run clip, then applies the lane, rise and knock-back movement and the
 * balloon, and tests the world limits last. The body helpers share myRigidbody and dieType: while
 * dieType is backScene, gravity and the downward push stay off. ReStart resets position, lane and
 * flags together, because the contact code measures from them.
 */
#include "run/HeroController.h"

#include "run/CameraController.h"
#include "run/ShadowFixed.h"
#include "state/PageLookup.h"
#include "state/GameHost.h"
#include "state/Modules.h"

#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace qv {

void HeroController::Awake() { myRigidbody = gameObject().GetComponent<engine::Rigidbody>(); }

void HeroController::Start() {
    if (engine::GameObject* collider = myCollider.Get()) {
        const engine::Transform& t = collider->transform();
        originScaleY = t.localScale().y;
        originScaleX = t.localScale().x;
        originPointY = t.localPosition().y;
    }
}

bool HeroController::DebugSneakersRequested() const {
    if (!GameHost::Settings().GetBool(engine::settings::kDebugKeys)) return false;
    // Only the running hero: a menu copy or another template must not hand out power-ups.
    if (onlyShowMenu != 0 || Modules::mainCharacter.Get() != &gameObject()) return false;
    const engine::Input* input = world().GetService<engine::Input>();
    return input && input->GetKeyUp(engine::KeyCode::T);
}

void HeroController::Update() {
    if (DebugSneakersRequested()) RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    // Only stop ends the frame step. With the status at over the steps go on, so a knock-back
    // begun by a crash can still finish.
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    const float deltaTime = time().deltaTime;
    ReturnRunBasic();
    LaneChangeStep(deltaTime);
    RiseStep(deltaTime);
    KnockBackStep(deltaTime);
    RunFlyBalloon();
    // BackHero puts the body to sleep through RemoveForceHero(true); a sleeping body is not
    // simulated until it is woken.
    if (engine::Rigidbody* body = myRigidbody.Get(); body && body->IsSleeping()) body->WakeUp();
    // The status is read again here, because KnockBackStep may have crashed the hero and set it to
    // over.
    if (Modules::statusGame == StatusGame::play) WorldLimitTest();
}

// Old velocity is cleared first, so pushes do not add up. A positive value pushes down: 7 at
// speedGame 1.5 and numSpeedAct 1 gives -10.5 on y, whatever the mass.
void HeroController::AddForceHero(const float value) {
    RemoveForceHero(false);
    if (dieType == TypeFalling::backScene) return;
    engine::Rigidbody* body = myRigidbody.Get();
    if (!body) return;
    body->AddForce(glm::vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f), engine::ForceMode::VelocityChange);
    body->WakeUp();
}

void HeroController::SetRigibodyNormal() {
    engine::Rigidbody* body = myRigidbody.Get();
    if (!body) return;
    body->isKinematic = false;
    body->useGravity = dieType != TypeFalling::backScene;
    body->interpolate = true;
}

void HeroController::RemoveForceHero(const bool sleep) {
    engine::Rigidbody* body = myRigidbody.Get();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    if (sleep) body->Sleep();
}

void HeroController::RemoveSpeedSlow() {
    // Only raises the factor: 0.6 becomes 1, while 1.3 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::PlaceHero(const glm::vec3& position) { transform().SetPosition(position); }

void HeroController::ReStart(const bool setHeroStatus) {
    if (onlyShowMenu > 0) return;
    lastTypeCollider = TypeCollider::top;
    if (auto* follow = PageLookup::InMainCamera<CameraController>(Modules::containMainGame)) follow->ResetTimeFollow();
    ResetStatus();
    ResetDown(false, false);
    numberLaneOld = 0;
    numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    const glm::vec3 centre(0.0f, transform().position().y, 0.0f);
    PlaceHero(centre);
    // Knock-backs aim at this point and ClassifyContact measures the lane from it, so it has to
    // move together with the hero.
    oldPointBefore = centre;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(7.0f);
    if (setHeroStatus) statusHero = StatusHero::run;
    SwitchToRun(Modules::usePitCar ? TypeAniRun::runPitCar : TypeAniRun::runNormal);
    // Old timers go before new ones are armed; otherwise each restart would add another repeating
    // CheckCeintBlock.
    CancelInvoke();
    Invoke(&HeroController::UpdateFarEnemy, static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating(&HeroController::CheckCeintBlock, 0.5f, 0.5f);
}

void HeroController::ResetStatus() {
    mesStartMove = false;
    mesStartJump = false;
    mesStartBack = false;
    doneMoveLeftRight = true;
    doneJumpHero = true;
    doneBackHero = true;
}

void HeroController::SetupShowMenu(const int indexValue) {
    // Zero or less keeps the hero complete. A value of 1 removes body and collider, and 2 or more
    // removes the shadow as well.
    onlyShowMenu = indexValue;
    if (indexValue <= 0) return;
    if (engine::Rigidbody* body = myRigidbody.Get()) world().Destroy(*body);
    if (engine::GameObject* collider = myCollider.Get()) world().Destroy(*collider);
    if (indexValue > 1) {
        if (auto* shadow = gameObject().GetComponentInChildren<ShadowFixed>(true)) world().Destroy(*shadow);
    }
}

// Gives back one step per call and stops at 2: 0 becomes 1, 1 becomes 2, 2 stays.
void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }

void HeroController::ResetItemUse() {
    if (engine::GameObject* hero = Modules::mainCharacter.Get()) {
        for (const char* item : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"}) {
            Modules::RemoveModelUseItem(hero->transform(), item);
        }
    }
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        if (engine::Text* label = Modules::textXPointPlay.Get()) label->text = "x" + std::to_string(Modules::xPointPlayer);
    }
}

}  // namespace qv
