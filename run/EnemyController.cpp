/*
 * Splits the chase in two: FixedUpdate samples the hero and sets the target point and state, and
 * Update moves the chaser there and starts clips. The near/far glide changes z and the follow
 * changes x and y, so both can run in one frame. mesRunAniNow is the wanted state and mesRunAniOld
 * the one last started by the replay; a difference between them starts a clip. ReStart must come
 * before each run, or samples of the last one would be replayed.
 */
#include "run/EnemyController.h"

#include "state/Modules.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::string_view kTerrainLayer = "RNQ-Terrain";
// Rate of the chaser's sideways and vertical following, per second: at 50 ms frames or longer
// it stands on its target at once.
constexpr float kFollowRate = 20.0f;

bool HaltedState(StatusGame s) { return s == StatusGame::menu || s == StatusGame::start || s == StatusGame::pause; }

}  // namespace

// Looks the hero up through the main character whenever myHero is empty, and may still return
// null.
HeroController* EnemyController::Hero() const {
    if (myHero) return myHero.Get();
    return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

// Over and stop do not halt the chaser, so it can still close in and play its end clip. While
// halted no samples are taken either, which keeps the replay delay the same across a pause.
bool EnemyController::Halted() const { return time().timeScale == 0.0f || HaltedState(Modules::statusGame); }

void EnemyController::Start() { CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0.0f, kNoSpeedCap); }

void EnemyController::ReStart(bool firstStart) {
    collisionLayer = false;
    overGame = false;
    stepHero = {};
    aniHero = {};
    SetNearFarPoint(true);
    myHero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    // Must follow SetNearFarPoint, as it measures from the new place. With the hero at x 0 and
    // pointX 0 the x offset is 0; the replay ignores the z part.
    if (HeroController* hero = Hero()) detalPoint = hero->transform().position() - transform().position();
    if (!firstStart) {
        // Lets GrabStillPlaying recognise this grab and hold back other clips until it ends.
        mesRunAniOld = StatusHero::right;
        CallAniNew(aniRightGrab, StatusHero::right, false, 1.0f, 0.0f, kNoSpeedCap);
    }
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const glm::vec3 here = transform().position();
    const HeroController* hero = Hero();
    const float y = hero ? hero->transform().position().y : here.y;
    const bool far = Modules::distanceEnemy > 1;
    const glm::vec3 placed(newPointX ? pointX : here.x, y, far ? pointZFar : pointZNear);
    transform().SetPosition(placed);
    // Without this FollowTarget would pull the chaser toward its old target until the buffers have
    // filled.
    pointNewEnemy = placed;
    if (far) {
        HideMesh();
    } else {
        ShowMesh();
    }
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus) return;
    SetChildrenActive(true);
}

void EnemyController::HideMesh() { SetChildrenActive(false); }

void EnemyController::SetChildrenActive(bool on) {
    const engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject().SetActive(on);
}

void EnemyController::CallAniNew(const Clip& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                                 float maxSpeed) {
    // A missing clip changes nothing, not even mesRunAniNow.
    if (!aniEnemy || !clip) return;
    // With factor 0.75, speedMore 1 and speedAdd 0.5 the speed is 1.25; a cap of 1 cuts it to 1.
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != kNoSpeedCap && speed > maxSpeed) speed = maxSpeed;
    mesRunAniNow = typeAni;
    aniEnemy->PlayClip(clip, speed, true, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
}

float EnemyController::CallAniMenu(const Clip& clip, float speedAni) {
    if (!aniEnemy || !clip || speedAni <= 0.0f) return 0.0f;
    aniEnemy->PlayClip(clip, speedAni, false);
    return clip->length() / speedAni;
}

// Only the run clip takes the game's extra speed and cap. A state without a case here leaves the
// current clip alone.
void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
    case StatusHero::run:
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
        break;
    case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0.0f, kNoSpeedCap); break;
    case StatusHero::left: CallAniNew(aniLeftGrab, StatusHero::left, false, 1.0f, 0.0f, kNoSpeedCap); break;
    case StatusHero::right: CallAniNew(aniRightGrab, StatusHero::right, false, 1.0f, 0.0f, kNoSpeedCap); break;
    case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0.0f, kNoSpeedCap); break;
    default: break;
    }
}

void EnemyController::FixedUpdate() {
    if (Halted()) return;
    RecordAndReplay();
}

void EnemyController::RecordAndReplay() {
    const HeroController* hero = Hero();
    if (!hero) return;
    stepHero.push_back(hero->transform().position());
    aniHero.push_back(hero->statusHero);
    // With a delay of 10 the tenth step is the first to replay, using the sample nine steps old.
    // From then on each step adds one sample and removes one.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow) return;
    const glm::vec3 p = stepHero.front() - detalPoint;
    const glm::vec3 here = transform().position();
    glm::vec2 target(p.x, p.y);
    // Once the run is over the replayed x gives way to the hero's last settled lane, and the
    // chaser keeps its height while it touches terrain.
    if (Modules::statusGame == StatusGame::over) {
        target.x = hero->GetOldPoint().x;
        if (collisionLayer) target.y = here.y;
    }
    pointNewEnemy = glm::vec3(target.x, target.y, here.z);
    mesRunAniNow = aniHero.front();
    // Both buffers shrink together, so that equal indexes belong to the same step.
    stepHero.erase(stepHero.begin());
    aniHero.erase(aniHero.begin());
}

void EnemyController::Update() {
    if (Halted()) return;
    // Comes before the level test because it may lower the level, and the glide then starts in
    // this same frame.
    CheckEndOfRun();
    if (Modules::distanceEnemy != oldDistanceEnemy) {
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    FollowTarget();
    ReturnRunBasic();
    // mesRunAniOld is left unchanged here, so a new state waits and its clip starts once the grab
    // has ended.
    if (GrabStillPlaying()) return;
    if (Modules::statusGame == StatusGame::play && mesRunAniNow != mesRunAniOld) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
}

void EnemyController::CheckEndOfRun() {
    const StatusGame s = Modules::statusGame;
    // overGame lets the end clip start once per run; ReStart clears it.
    if ((s != StatusGame::over && s != StatusGame::stop) || overGame) return;
    const HeroController* hero = Hero();
    if (!hero) return;
    const StatusHero h = hero->statusHero;
    const bool stunned = h == StatusHero::fallA || h == StatusHero::fallB;
    const bool caught = h == StatusHero::fallC || h == StatusHero::fallCPit;
    if (!stunned && !caught) return;
    // At level 2 the chaser is hidden; level 1 makes it visible and brings it in for the end clip.
    if (Modules::distanceEnemy == 2) Modules::distanceEnemy = 1;
    CallAniNew(stunned ? aniStan : aniAttack, h, false, 1.0f, 0.0f, kNoSpeedCap);
    overGame = true;
}

void EnemyController::MoveNearFarFollow() {
    // Fixed for the whole glide: a game speed of 1 gives 15 units per second, so the 20 units
    // between the default points take about 1.3 seconds.
    speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
    switch (oldDistanceEnemy) {
    case 1:
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        // Levels 1 and 0 share the near point, but only level 1 plays the sound.
        [[fallthrough]];
    case 0:
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
        break;
    case 2:
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        // The model stays visible while it falls back; RunMoveNearFarFollow hides it on arrival.
        sightCheckMove = -1;
        break;
    default: break;
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    const glm::vec3 here = transform().position();
    const glm::vec3 goal(here.x, here.y, pointFinalMove);
    const glm::vec3 moved = engine::mathf::MoveTowards(here, goal, speedMove * time().deltaTime);
    transform().SetPosition(moved);
    // The direction sign makes the remaining way positive both ways: at z -8 toward -5 it is 3, at
    // z -20 toward -25 it is 5. At 0 the glide ends.
    if ((pointFinalMove - moved.z) * static_cast<float>(sightCheckMove) <= 0.0f) {
        mesMoveNearFar = false;
        if (oldDistanceEnemy == 2) HideMesh();
    }
}

void EnemyController::FollowTarget() {
    const glm::vec3 here = transform().position();
    const glm::vec3 goal(pointNewEnemy.x, pointNewEnemy.y, here.z);
    // A 10 ms frame covers 0.2 of the remaining way; the limit of 1 keeps longer frames from
    // passing the target.
    const float t = std::min(1.0f, kFollowRate * time().deltaTime);
    transform().SetPosition(engine::mathf::Lerp(here, goal, t));
}

void EnemyController::ReturnRunBasic() {
    // A one-shot clip can end without a change of state, so the clip of the current state is
    // started again. After a fall, or once the run is over, the last pose is left as it is.
    if (Modules::statusGame == StatusGame::over || !aniEnemy || aniEnemy->isPlaying() || mesRunAniNow == StatusHero::fall) return;
    PlayAnimation();
}

bool EnemyController::GrabStillPlaying() const {
    if (!aniEnemy) return false;
    const Clip* grab = mesRunAniOld == StatusHero::right ? &aniRightGrab : mesRunAniOld == StatusHero::left ? &aniLeftGrab : nullptr;
    if (!grab || !*grab) return false;
    const std::string& name = (*grab)->name();
    return aniEnemy->IsPlaying(name) && aniEnemy->normalizedTime(name) < 1.0f;
}

void EnemyController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layerName() == kTerrainLayer) collisionLayer = true;
}

void EnemyController::OnTriggerStay(engine::Collider& other) {
    // Leaving one terrain collider clears the flag even if another is still touched; the next stay
    // event sets it again.
    if (other.gameObject().layerName() == kTerrainLayer) collisionLayer = true;
}

void EnemyController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().layerName() == kTerrainLayer) collisionLayer = false;
}

}  // namespace qv
