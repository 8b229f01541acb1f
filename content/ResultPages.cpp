/*
 * Builds three pages from layout files, tying each layout to a component that already sits on its
 * page, and adds components to two more page roots. Build takes the roots from PageMainGame, looks
 * up each component and hands both to BuildPage, which skips a page that lacks either, so the
 * others are still built. One style and one loader serve the three layouts.
 */
#include "content/ResultPages.h"

#include "content/UiLayoutLoader.h"
#include "content/UiStyle.h"
#include "meta/ActiveExchangeHero.h"
#include "online/PageHighScore.h"
#include "screens/GameOverManager.h"
#include "screens/GetItemsController.h"
#include "screens/PageMainGame.h"
#include "screens/TopMenuPannel.h"
#include "state/PageLookup.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace qv {
namespace {

// The high-score stage: the hero walks at x 500 (pointShowHero of the layout), far beside the
// track, seen from the front by the page's camera, high enough that the whole hero stands between
// the score ribbon and the "tap to continue" line.
constexpr glm::vec3 kStageCamera{500.0f, 3.0f, 6.9f};
constexpr glm::vec4 kStageBackdrop{0.17f, 0.20f, 0.40f, 1.0f};  // the style's "panel" colour

// Reuses a component that is already there, so calling this twice on an object does not give it
// two.
template <class T>
T& ComponentOn(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

// Root and component may both be null; the callers pass on what their lookups found and leave the
// check to this function.
void BuildPage(UiLayoutLoader& loader, const char* file, engine::GameObject* root, const char* boundName,
               engine::Component* bound) {
    if (!root || !bound) {
        engine::log::Warn("{}: no page root or component to build it on; the page stays bare", file);
        return;
    }
    loader.Build(UiLayoutLoader::Read(loader.world(), file), root, {{boundName, bound}});
}

void AddStageCamera(engine::GameObject& cameraObject) {
    auto& camera = ComponentOn<engine::Camera>(cameraObject);
    camera.depth = 2.0f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kStageBackdrop;
    // The angles are degrees, turned into radians here: 6 about x and a half turn about y.
    cameraObject.transform().SetPositionAndRotation(kStageCamera, glm::quat(glm::radians(glm::vec3(6.0f, 180.0f, 0.0f))));
}

}  // namespace

void ResultPages::Build(engine::World& world, const PageMainGame& page) {
    const UiStyle style = UiStyle::Load(world.paths().assetsDir);
    UiLayoutLoader loader(world, style);

    engine::GameObject* over = page.containGameOver.Get();
    BuildPage(loader, "ui/game_over.json", over, "GameOverManager",
              over ? over->GetComponent<GameOverManager>() : nullptr);

    engine::GameObject* highScoreRoot = page.containHighScore.Get();
    // The page's component sits on its camera child, not on the root. If that child is missing,
    // highScore stays null, no stage camera is set up and BuildPage logs the warning.
    engine::GameObject* highScoreCamera = PageLookup::NamedChild(highScoreRoot, PageLookup::kMainCamera);
    PageHighScore* highScore = highScoreCamera ? highScoreCamera->GetComponent<PageHighScore>() : nullptr;
    if (highScoreCamera) AddStageCamera(*highScoreCamera);
    BuildPage(loader, "ui/high_score.json", highScoreRoot, "PageHighScore", highScore);

    engine::GameObject* topMenu = page.containTopMenu.Get();
    BuildPage(loader, "ui/quit_box.json", topMenu, "TopMenuPannel",
              PageLookup::Find<TopMenuPannel>(topMenu, PageLookup::kTopMenuCamera));

    // These two roots get a component but no layout here, and a missing root is passed over
    // without a warning.
    if (engine::GameObject* getItem = page.containGetItem.Get()) ComponentOn<GetItemsController>(*getItem);
    if (engine::GameObject* heroActive = page.containHeroActive.Get()) ComponentOn<ActiveExchangeHero>(*heroActive);
}

}  // namespace qv
