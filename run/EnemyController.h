#pragma once
// The chaser: the figure running behind the hero. It does not steer: each physics step it records
// the hero's position and state and replays the sample taken `timeDelayFollow` - 1 steps earlier,
// so it repeats the hero's lane changes, jumps and falls a little later. Its distance behind the
// hero is the level Modules::distanceEnemy (2 far and hidden, 1 near and visible, 0 caught); it
// glides along z between pointZNear and pointZFar when the level changes.

#include "run/HeroController.h"
#include "run/StatusHero.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace qv {

class EnemyController final : public engine::ComponentOf<EnemyController> {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;
    // A maxSpeed of this value leaves a clip's speed uncapped.
    static constexpr float kNoSpeedCap = -1.0f;

    engine::Ref<engine::Animation> aniEnemy;
    Clip aniRun;
    Clip aniJump;
    Clip aniFall;
    Clip aniStan;
    Clip aniAttack;
    Clip aniIdleStart;
    Clip aniLeftGrab;
    Clip aniRightGrab;
    // Base speed factor of every clip.
    float numEditSpeed = 0.75f;
    // The state whose clip should play now (the replayed hero state, or that of the clip last started).
    StatusHero mesRunAniNow = StatusHero::run;
    // The state whose clip the replay last started.
    StatusHero mesRunAniOld = StatusHero::run;
    // Hero position minus chaser position, measured at restart; the replay keeps this offset.
    glm::vec3 detalPoint{0.0f};
    // Samples held; the replay lags the newest sample by this number minus 1 physics steps.
    int timeDelayFollow = 10;
    bool playAudio = true;
    // Recorded hero positions and states, oldest first.
    std::vector<glm::vec3> stepHero;
    std::vector<StatusHero> aniHero;
    // Speed factor of the near/far glide: the glide runs at speedGame x this, units per second.
    int speedMoveNearFar = 15;
    // z of the near and the far distance; far is the smaller (farther behind the hero).
    float pointZNear = -5.0f;
    float pointZFar = -25.0f;
    // x of the chaser at restart.
    float pointX = 0.0f;
    // The distance level the chaser last reacted to.
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    // The end-of-run clip was started.
    bool overGame = false;
    engine::Ref<HeroController> myHero;
    // The chaser's trigger touches the terrain layer.
    bool collisionLayer = false;
    // x and y the chaser moves toward (z unused).
    glm::vec3 pointNewEnemy{0.0f};
    // Speed of the current glide (units per second), the z where it ends, and its direction
    // (+1 toward near, -1 toward far).
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    int sightCheckMove = 1;

    void DeclareRefs(engine::RefVisitor& v) override { v(aniEnemy, myHero); }
    // Physics and frame updates run after the hero's, which records from the same step.
    int ExecutionOrder() const override { return 10; }

    // Prepares a run (or a revive): empty buffers, placed near or far, offset to the hero taken,
    // and the right grab played unless `firstStart`.
    void ReStart(bool firstStart);
    // Puts the chaser at once at its near or far point, at the hero's height; x is pointX when
    // `newPointX`, else kept.
    void SetNearFarPoint(bool newPointX);
    // Shows every child, except while the hero is on the bonus road.
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const Clip& clip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd, float maxSpeed);
    // Plays a clip for the menu or the start walk; returns its playing time (0 without a player or clip).
    float CallAniMenu(const Clip& clip, float speedAni);
    void PlayAnimation();
    void ReturnRunBasic();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Halted() const;
    void RecordAndReplay();
    void CheckEndOfRun();
    void FollowTarget();
    bool GrabStillPlaying() const;
    void SetChildrenActive(bool on);
    HeroController* Hero() const;
};

}  // namespace qv
