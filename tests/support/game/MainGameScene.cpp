/*
 * Brings a world to the main scene in stages: paths and scene registration, data tables, pools,
 * then the scene itself. Each stage uses what the earlier ones left in the world or in Modules, so
 * the order matters. A run is then started by stepping frames until Modules reports play.
 */
#include "tests/support/game/MainGameScene.h"

#include "content/GameScenes.h"
#include "content/TrackContent.h"
#include "run/CameraController.h"
#include "run/CreatePoolTerrains.h"
#include "run/HeroController.h"
#include "screens/PageMainGame.h"
#include "state/GameDatabase.h"
#include "state/Modules.h"

namespace qv::test {

PageMainGame* MainGameScene::Build(FrameDriver& driver, const std::filesystem::path& assetsDir, std::string& problem) {
    engine::World& world = driver.world();
    world.paths().assetsDir = assetsDir;
    // The scene's sounds are the generated clips, as the game finds them beside itself.
    if (world.paths().generatedDir.empty()) world.paths().generatedDir = QV_GENERATED_DIR;
    GameScenes::Register(world);
    world.CreateObject("GameDatabase").AddComponent<GameDatabase>().Init();
    TrackContent::BuildPools(world, world.paths().assetsDir);
    if (!Modules::poolTerrains) {
        problem = "no segment pool";
        return nullptr;
    }
    Modules::poolTerrains->CallStart();
    // The pool fills over frames, so the scene waits for it: a total of 300 would take 300 frames,
    // or 6 simulated seconds.
    driver.StepFrames(Modules::poolTerrains->totalObject, kStep);  // one instance per physics step
    if (!world.LoadSceneNow(GameScenes::kMainScene)) {
        problem = "the main scene did not load";
        return nullptr;
    }
    driver.StepFrame();  // the scene's Starts: track laid, hero made
    PageMainGame* page = world.FindObjectOfType<PageMainGame>();
    // The hero is tested before its component is asked for, as the reference may be empty.
    if (!page || !Modules::mainCharacter || !Modules::mainCharacter->GetComponent<HeroController>() ||
        !Modules::terrainController) {
        problem = "the main scene has no page, hero or track";
        return nullptr;
    }
    return page;
}

PageMainGame& MainGameScene::BuildMainRoot(engine::World& world, const std::filesystem::path& assetsDir) {
    world.paths().assetsDir = assetsDir;
    CameraController& camera = GameScenes::BuildMainRoot(world);
    auto& page = camera.gameObject().AddComponent<PageMainGame>();
    page.cameraController = &camera;
    Modules::containMainGame = camera.transform().root().gameObject();
    Modules::cameraController = &camera;
    return page;
}

// Steps the page's own world, so the caller passes no driver. One frame at a time lets the loop
// stop on the frame play begins. After 500 frames, 10 simulated seconds, it returns without an
// error, so a caller that depends on play checks statusGame.
void MainGameScene::StartRun(PageMainGame& page) {
    page.ClickPlayGame(false);
    // The start animation, then the walk-in, each a few seconds at most.
    FrameDriver driver(page.world());
    for (int frame = 0; frame < kStartFramesAtMost && Modules::statusGame != StatusGame::play; ++frame) {
        driver.StepFrames(1, kStep);
    }
}

}  // namespace qv::test
