/*
 * Builds the main scene's HUD from its layout with the page bound to it, then fills in what the
 * layout does not give: the loading overlay, the worn item models and the item icons. The layout
 * comes first, because its build points the page's fields at the new objects.
 */
#include "content/MainGameHud.h"

#include "content/AssetJson.h"
#include "content/LoadingOverlay.h"
#include "content/UiLayoutLoader.h"
#include "content/UiStyle.h"

#include "screens/PageMainGame.h"
#include "state/Modules.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace qv {
namespace {

// With no catalogue or no "Templates" child, each of the six lookups logs a warning and its field
// becomes null.
void TakeItemModels(const engine::GameObject* catalogueRoot, PageMainGame& page) {
    const engine::Transform* templates = catalogueRoot ? catalogueRoot->transform().Find("Templates") : nullptr;
    const auto item = [&](const char* name) -> engine::GameObject* {
        engine::Transform* found = templates ? templates->Find(name) : nullptr;
        if (!found) engine::log::Warn("main scene: the catalogue has no worn item \"{}\"", name);
        return found ? &found->gameObject() : nullptr;
    };
    page.itemShoeLeft = item("ShoeLeft");
    page.itemShoeRight = item("ShoeRight");
    page.itemMagnet = item("Magnet");
    page.itemRocket = item("Rocket");
    page.itemCable = item("Cable");
    page.itemPitCar = item("PitCar");
}

void FillItemIcons(const engine::World& world) {
    // The list belongs to Modules and not to this scene, so building the scene again would
    // otherwise append each icon a second time.
    if (!Modules::listIconItem.empty()) return;
    const AssetJson resources = AssetJson::Load(world.paths().assetsDir, "scene/resources.json");
    for (const std::string& name : resources.Get("listIconItem", std::vector<std::string>{})) {
        Modules::listIconItem.push_back(engine::Sprite::Named(name));
    }
}

}  // namespace

void MainGameHud::Build(engine::World& world, engine::GameObject& mainRoot, PageMainGame& page,
                        const engine::GameObject* catalogueRoot) {
    page.containMainGame = &mainRoot;
    const UiStyle style = UiStyle::Load(world.paths().assetsDir);
    UiLayoutLoader loader(world, style);
    loader.Build(UiLayoutLoader::Read(world, kLayoutFile), &mainRoot, {{"PageMainGame", &page}});
    // This field is read only after the main layout is built.
    if (engine::GameObject* loading = page.containLoading.Get()) LoadingOverlay::Build(loader, *loading);
    TakeItemModels(catalogueRoot, page);
    FillItemIcons(world);
}

}  // namespace qv
