#include "run/HeroController.h"

#include "state/Modules.h"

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

void HeroController::Update() {}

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
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::PlaceHero(const glm::vec3& position) { transform().SetPosition(position); }

void HeroController::ReStart(bool) {}
void HeroController::ResetStatus() {}
void HeroController::SetupShowMenu(int) {}
void HeroController::UpdateFarEnemy() {}
void HeroController::ResetItemUse() {}

}  // namespace qv
