/*
 * Joins the main page to the shared state in Modules and prepares each run. Awake hands the page's
 * scene references, coin materials and swipe distances over, and Start then sets up the missions,
 * starts the menu music and resets the game. ResetRunSteps works in a fixed order: shared state,
 * terrain, characters, and only then the camera, which so starts with the new characters in place.
 */
#include "screens/PageMainGame.h"

#include "meta/MissionManager.h"
#include "run/ChangeHeightFog.h"
#include "screens/SoundManager.h"
#include "state/Modules.h"
#include "state/PageLookup.h"

namespace qv {

namespace {

template <class T>
void HandOver(const engine::Ref<T>& mine, engine::Ref<T>& shared) {
    // A reference left empty on this page leaves the shared one as it was instead of clearing it.
    if (mine) shared = mine;
}

}  // namespace

void PageMainGame::Awake() {
// One name serves for both sides, so a reference added to the list needs a member of the same name
// in Modules.
#define QV_PAGE_SCENE_REF_HAND_OVER(Type, name) HandOver(name, Modules::name);
    QV_PAGE_MAIN_GAME_SCENE_REFS(QV_PAGE_SCENE_REF_HAND_OVER)
#undef QV_PAGE_SCENE_REF_HAND_OVER
    HandOver(terrainController, Modules::terrainController);
    HandOver(cameraController, Modules::cameraController);
    if (forestCoinMat) Modules::forestCoinMat = forestCoinMat;
    if (normalCoinMat) Modules::normalCoinMat = normalCoinMat;
    minSwipeDistX = originSwipeDistX;
    minSwipeDistY = originSwipeDistY;
    Modules::UpdateValueSensitivity();
}

void PageMainGame::Start() {
    if (MissionManager* missions = MissionManager::Instance()) missions->InitMission();
    if (SoundManager* music = SoundManager::Instance()) music->PlayBgm(true);
    hasShowActive = false;
    ResetGame(true, 0);
}

void PageMainGame::ResetRunSteps(const int useHero) {
    Modules::ResetGame();
    if (TerrainController* terrain = terrainController.Get()) terrain->ResetTerrain();
    CreateCharacters(useHero);
    if (CameraController* camera = cameraController.Get()) camera->CallStart();
    // The fog of the balloon flight back to its ground values, and off until the next take-off.
    if (ChangeHeightFog* fog = gameObject().GetComponent<ChangeHeightFog>()) {
        fog->ResetValue();
        fog->SetEnabled(false);
    }
}

PageMainGame* PageMainGame::FindRunPage() {
    return PageLookup::InCamContent<PageMainGame>(Modules::containMainGame);
}

void PageMainGame::HideHighScoreBanner() {
    if (engine::Animator* banner = highScoreAni.Get()) banner->SetTrigger("Out");
}

}  // namespace qv
