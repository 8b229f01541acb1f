#pragma once
// CreatePoolTerrains: builds, once per process and before any run, every segment instance a run
// can show: one per code position of every track scene, plus one of each start hall. The track
// stream and the branches only move, show and hide these instances afterwards; nothing is created
// or destroyed during a run. All instances are children of the pool's object, so hiding that
// object hides the whole track.
//
// The build makes one instance per physics step (the loading screen shows GetPercent meanwhile);
// a scene's instance list appears in listUseTerrain when its last instance is built.
//
// Bad scene data does not stop the build: a code without a template is logged and built from the
// scene's first resolvable template instead, so that every code position still has an instance;
// a scene with no codes gets an empty instance list (and is logged).

#include "engine/core/World.h"

#include "run/ListCodeTerrain.h"
#include "run/ListUseTerrain.h"

#include <string_view>
#include <vector>

namespace qv {

class CreatePoolTerrains final : public engine::ComponentOf<CreatePoolTerrains> {
public:
    // Set by the scene (content): every segment template, in template order.
    std::vector<engine::Ref<engine::GameObject>> listTypeTerrain;
    // Set by the scene: the code list of every track scene, by scene index.
    std::vector<ListCodeTerrain> listSceneTerrain;

    // Filled by the build: the instances of every track scene, by scene index.
    std::vector<ListUseTerrain> listUseTerrain;
    // The start-hall instances ("C00", "A00", "HStart", "PStart"), in template order.
    std::vector<engine::Ref<engine::GameObject>> defaultHall;
    int totalObject = 0;  // code positions over all scenes: instances to build
    int runTime = 0;      // instances built so far
    bool mesStart = false;
    int indexI = 0;  // scene of the next instance
    int indexJ = 0;  // code position of the next instance
    std::vector<engine::Ref<engine::GameObject>> listTerrainNow;

    void Awake() override;
    void FixedUpdate() override;

    // Builds the start halls. Runs when the component is created.
    void LoadDefaultHall();
    // Begins the build; called once per process by the loading scene.
    void CallStart();
    // runTime / totalObject: 0 right after CallStart, exactly 1 once complete (1 for an empty set).
    float GetPercent() const;
    bool IsComplete() const { return mesStart && runTime >= totalObject; }

    // The first template whose code is `code`, or null.
    engine::GameObject* FindTemplate(std::string_view code) const;

    void DeclareRefs(engine::RefVisitor& v) override { v(listTypeTerrain, listUseTerrain, defaultHall, listTerrainNow); }

private:
    void BuildStep();
    void FinishSceneIfDone();
    engine::GameObject& CreateInstance(const engine::GameObject& source);
    const engine::GameObject* TemplateForPosition(int scene, int position) const;
};

}  // namespace qv
