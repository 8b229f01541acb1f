/*
 * Turns lists of segment codes into inactive instances. Awake makes the halls at once; CallStart
 * then counts the work and lets FixedUpdate move the cursor (indexI, indexJ) one code position per
 * step. Instances gather in listTerrainNow until their scene is finished and the list moves to
 * listUseTerrain, which therefore keeps the scene order.
 */
#include "run/CreatePoolTerrains.h"

#include "run/TerrainInformation.h"

#include "engine/core/Log.h"

#include <array>
#include <string>

namespace qv {

namespace {

constexpr std::array<std::string_view, 4> kHallCodes = {"C00", "A00", "HStart", "PStart"};

// A segment without a TerrainInformation has an empty code. The view points into the component's
// own string, so use it only while the segment lives.
std::string_view CodeOf(const engine::GameObject& segment) {
    const auto* info = segment.GetComponent<TerrainInformation>();
    return info ? std::string_view(info->codeTerrain) : std::string_view();
}

bool IsHallCode(std::string_view code) {
    for (std::string_view hall : kHallCodes) {
        if (code == hall) return true;
    }
    return false;
}

}  // namespace

void CreatePoolTerrains::Awake() { LoadDefaultHall(); }

void CreatePoolTerrains::FixedUpdate() {
    if (!mesStart || runTime >= totalObject) return;
    BuildStep();
}

void CreatePoolTerrains::LoadDefaultHall() {
    defaultHall.clear();
    for (const auto& templateRef : listTypeTerrain) {
        if (!templateRef) continue;
        const std::string_view code = CodeOf(*templateRef);
        if (!IsHallCode(code)) continue;
        engine::GameObject& hall = CreateInstance(*templateRef);
        hall.SetName("Hall" + std::string(code));
        defaultHall.emplace_back(hall);
    }
}

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    // listUseTerrain keeps what it holds, which is why the build must be started only once.
    listTerrainNow.clear();
    totalObject = 0;
    for (const auto& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
    // With no codes at all FixedUpdate never builds, so this call is what gives empty scenes their
    // lists.
    FinishSceneIfDone();
}

float CreatePoolTerrains::GetPercent() const {
    // Avoids a division by zero, and tells an empty finished build from one not yet started.
    if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

engine::GameObject* CreatePoolTerrains::FindTemplate(std::string_view code) const {
    for (const auto& templateRef : listTypeTerrain) {
        if (templateRef && CodeOf(*templateRef) == code) return templateRef.Get();
    }
    return nullptr;
}

void CreatePoolTerrains::BuildStep() {
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const engine::GameObject* source = TemplateForPosition(indexI, indexJ);
    if (source) {
        listTerrainNow.emplace_back(CreateInstance(*source));
    } else {
        // The null entry keeps list index and code position equal, and the position still counts
        // in runTime so that the build can end.
        listTerrainNow.emplace_back(nullptr);
    }
    ++runTime;
    ++indexJ;
    FinishSceneIfDone();
}

// Closes every finished scene (an empty one closes at once), so the next step builds a real code.
void CreatePoolTerrains::FinishSceneIfDone() {
    // With scene sizes 2, 0 and 1, the second instance closes scene 0, the reset indexJ closes
    // scene 1 in the same loop, and scene 2 is next.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           indexJ >= static_cast<int>(listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain.size())) {
        if (indexJ == 0) engine::log::Warn("segment pool: track scene {} has no codes", indexI);
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        // A moved-from vector has no guaranteed content, so the next scene gets a fresh one.
        listTerrainNow = {};
        ++indexI;
        indexJ = 0;
    }
}

engine::GameObject& CreatePoolTerrains::CreateInstance(const engine::GameObject& source) {
    engine::GameObject& instance = world().Instantiate(source, &transform());
    if (auto* info = instance.GetComponent<TerrainInformation>()) info->GetStart();
    instance.SetActive(false);
    return instance;
}

const engine::GameObject* CreatePoolTerrains::TemplateForPosition(int scene, int position) const {
    const auto& codes = listSceneTerrain[static_cast<std::size_t>(scene)].listTerrain;
    const std::string& code = codes[static_cast<std::size_t>(position)];
    if (const engine::GameObject* found = FindTemplate(code)) return found;
    // Searches the whole scene, not just the codes before this one: with codes X, A, B and no
    // template for X, position 0 gets A.
    for (const std::string& other : codes) {
        if (const engine::GameObject* fallback = FindTemplate(other)) {
            engine::log::Error("segment pool: scene {} position {}: no template has code \"{}\"; built \"{}\" there",
                               scene, position, code, other);
            return fallback;
        }
    }
    engine::log::Error("segment pool: scene {} position {}: no template has code \"{}\"", scene, position, code);
    return nullptr;
}

}  // namespace qv
