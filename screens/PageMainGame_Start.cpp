/*
 * Takes the main page from the menu into a running game. ClickPlayGame hides the menu and leaves
 * StartMainGame to the start animation's event, or calls it itself when there is no animation.
 * SetupCharacterStart then fixes the targets and the length of the walk-in, the WalkIn routine
 * moves hero and chaser frame by frame, and BeginPlay opens the play screen. Modules::statusGame
 * goes through start to play on the way, and mesAniStart keeps the walk-in going until BeginPlay
 * clears it.
 */
#include "screens/PageMainGame.h"

#include "online/FirebaseManager.h"
#include "run/EnemyController.h"
#include "run/HeroController.h"
#include "state/InjectManager.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <glm/geometric.hpp>

namespace qv {

namespace {

// How fast hero and chaser walk to their run points, in units per second.
constexpr float kWalkInSpeed = 7.5f;
constexpr float kPoliceCarSeconds = 5.0f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

HeroController* RunHero() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

EnemyController* Chaser(const engine::Ref<engine::GameObject>& chaser) {
    engine::GameObject* object = chaser.Get();
    return object ? object->GetComponent<EnemyController>() : nullptr;
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, const float maxDistance) {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    // Within reach the target itself is returned, so a walk ends on it without overshooting, and
    // the zero test keeps the division below from a zero gap. From x 0 to x 10 with maxDistance 2
    // the result is x 2; from x 9 it is x 10.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + gap / distance * maxDistance;
}

}  // namespace

void PageMainGame::ClickPlayGame(const bool playAudio) {
    if (!Modules::mainCharacter) {
        // A catalogue without a usable cloth leaves the menu empty; a run would have no runner.
        engine::log::Warn("main page: no hero in the menu; the run does not start");
        return;
    }
    if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->SendRunGameEvent();
    Modules::gameType = GameType::Normal;
    Modules::beFreeReBorn = true;
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    auto* startAnimation = gameObject().GetComponent<engine::Animator>();
    if (startAnimation) startAnimation->SetTrigger("TriPlay");
    for (engine::Ref<engine::GameObject>* hidden : {&containUIMenu, &Modules::containTopMenu}) SetActive(*hidden, false);
    SetHeroSkill();
    SetSkisSkill();
    SetPassScoreList(Modules::gameType);
    engine::log::Info("run started from the menu");
    if (!startAnimation) {
        // Without the start animation nothing would ever raise its closing event.
        engine::log::Warn("main page: no start animation; the run starts at once");
        StartMainGame();
    }
}

void PageMainGame::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    // A pop-up step still queued from the menu would open its page over the run, or, finding
    // the game outside the menu, open nothing and take the steps after it along.
    InjectManager::Instance().RegisterInjects({});
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = RunHero();
    if (hero) {
        Modules::RemoveModelUseItem(hero->transform(), "Skis");
        // Read before the hero is moved: the place it stands on now is where the walk ends, and
        // the show point, when there is one, is where it begins. Read after SetPosition, the
        // target would be the starting point.
        pointHeroTarget = hero->transform().position();
        const engine::GameObject* show = hero->pointShowHero.Get();
        const glm::vec3 from = show ? show->transform().position() : pointHeroTarget;
        hero->transform().SetPosition(glm::vec3(from.x, Modules::pointHeroTerrain, from.z));
        for (const engine::Ref<engine::GameObject>& hidden : hero->listObjectHide) SetActive(hidden, false);
        // The value returned here is the length of the whole walk-in, the chaser's part included.
        timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
    } else {
        engine::log::Warn("main page: no hero to walk to the start; the run begins at once");
        timeAniStart = 0.0f;
    }
    runTimeAniStart = 0.0f;
    // Set before the routine starts, as WalkIn leaves its loop at once while this is false.
    mesAniStart = true;
    if (EnemyController* chaser = Chaser(createEnemyLeft)) {
        chaser->CallAniMenu(chaser->aniRun, 1.0f);
        const glm::vec3 at = chaser->transform().position();
        // The chaser keeps its present height and walks in x and z only.
        pointEnemyLeftTarget = glm::vec3(chaser->pointX, at.y, chaser->pointZNear);
    }
    // Timed apart from the walk-in, so the car's removal does not wait for BeginPlay.
    Invoke(&PageMainGame::HideCarPolice, kPoliceCarSeconds);
    StartRoutine(WalkIn());
}

engine::Routine PageMainGame::WalkIn() {
    while (mesAniStart) {
        co_await engine::NextFrame();
        // Tested again because the flag may have been cleared while the routine was suspended.
        if (!mesAniStart) break;
        // A paused frame is skipped whole, so play cannot begin during a pause even when the
        // walk-in time is used up.
        if (time().timeScale == 0.0f) continue;  // paused
        StepWalkIn(time().deltaTime);
    }
}

void PageMainGame::StepWalkIn(const float deltaTime) {
    // Tested before the frame's time is added: with timeAniStart 1 and frames of 0.25 s, four
    // calls move the pair by up to 1.875 units each and the fifth begins play. A time of 0 begins
    // play on the first call, without a move.
    if (runTimeAniStart >= timeAniStart) {
        BeginPlay();
        return;
    }
    const float step = kWalkInSpeed * deltaTime;
    if (HeroController* hero = RunHero()) {
        hero->transform().SetPosition(MoveTowards(hero->transform().position(), pointHeroTarget, step));
    }
    if (EnemyController* chaser = Chaser(createEnemyLeft)) {
        chaser->transform().SetPosition(MoveTowards(chaser->transform().position(), pointEnemyLeftTarget, step));
    }
    runTimeAniStart += deltaTime;
}

void PageMainGame::BeginPlay() {
    mesAniStart = false;
    HeroController* hero = RunHero();
    // Puts the hero on the exact target, which the walk may not have reached: a walk-in of 1 s
    // covers 7.5 units at most.
    if (hero) hero->PlaceHero(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    SetActive(containUIPlay, true);
    PlaceTopForBanner();
    if (Modules::totalSkis > 0) ShowSkis();
    ShowPauseButton();
    CreateButtonItemBuys();
    SetupCharacterPlay();
    SetActive(Modules::panelMissions, false);
    SetActive(Modules::panelChallenge, false);
    // With the guide on, both cases below end at the return, so the missions, the high score
    // panel, beIdle, the first player to pass and the head start belong to runs without it.
    if (Modules::gameGuide == "YES") {
        if (Modules::startViewOnline) {
            Modules::gameGuide = "NO";  // an online race drops the tutorial for this run only
        } else {
            Modules::SetAllowHoverbike(false);
            SetActive(Modules::panelGameGuide, true);
            Modules::distanceEnemy = 2;
        }
        return;
    }
    ShowMissionsChallenge();
    SetActive(Modules::panelHighScoreNow, true);
    Modules::beIdle = true;
    ShowFirstPassPlayer();
    // The head start needs a hero to ride and begins at the hero's own x.
    if (hero && Modules::skisSkillHeadStart) {
        hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().position().x, true);
    }
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = RunHero()) {
        hero->SetupShowMenu(0);
        hero->ReStart(true);
    }
    if (EnemyController* chaser = Chaser(createEnemyLeft)) chaser->ReStart(false);
}

void PageMainGame::HideCarPolice() { SetActive(carPolice, false); }

void PageMainGame::PlaceMenuChaser() {
    engine::GameObject* chaserObject = createEnemyLeft.Get();
    if (!chaserObject) return;
    if (engine::GameObject* root = Modules::containMainGame.Get()) chaserObject->transform().SetParent(&root->transform(), false);
    // The parent is changed first, so the position set here is the one that lasts. The terrain
    // height is added to y alone.
    chaserObject->transform().SetPosition(pointStartEnemyLeft + glm::vec3(0.0f, Modules::pointHeroTerrain, 0.0f));
    if (EnemyController* chaser = chaserObject->GetComponent<EnemyController>()) {
        chaser->CallAniMenu(chaser->aniIdleStart, 1.0f);
        chaser->ShowMesh();
    }
}

}  // namespace qv
