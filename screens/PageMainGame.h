#pragma once
// The main page: the menu hub, run start, in-run HUD and input. For now it holds the fields the
// game state and the run read and the in-run hoverboard count; the page itself comes with the
// screens.

#include "run/CameraController.h"
#include "run/TerrainController.h"

#include "engine/core/World.h"

#include <string>

namespace qv {

class PageMainGame final : public engine::ComponentOf<PageMainGame> {
public:
    engine::Ref<TerrainController> terrainController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::GameObject> createEnemyLeft;  // the chaser's object
    // Swipe distances in use and their scene-set bases, in reference pixels.
    float minSwipeDistX = 0.0f;
    float minSwipeDistY = 0.0f;
    float originSwipeDistX = 0.0f;
    float originSwipeDistY = 0.0f;

    // Writes Modules::totalSkis in decimal on the in-run hoverboard button.
    void AddSkis();
    // Does nothing.
    void ButtonStopRecord() {}
    // Applies the current language and fonts to the page's own texts (it holds none yet).
    void ChangeAllLanguage() {}

    // The text of the in-run hoverboard button.
    std::string skisText;

    void DeclareRefs(engine::RefVisitor& v) override { v(terrainController, cameraController, createEnemyLeft); }
};

}  // namespace qv
