/*
 * Keeps a row of pooled segments in listShowTerrain and decides which one the main road lays next.
 * ResetTerrain and SetNewScene hide the old row, set scene and direction, then call AddNewTerrain
 * until the row is full or nothing can be laid; it picks an instance and LaySegment joins it to
 * the row's last segment. runFront is the direction: 1 lays toward positive z, -1 toward negative
 * z. Segments are shown and hidden, not created, so the active flag tells whether an instance is
 * free. Start has to run first, since both entry points restore the row lengths it saves.
 */
#include "run/TerrainController.h"

#include "run/TerrainInformation.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <sstream>

namespace qv {

namespace {

// "A;B;" gives A and B: nothing after the last separator makes no part, and empty text gives an
// empty list.
std::vector<std::string> SplitCodes(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ';')) parts.push_back(part);
    return parts;
}

// Called with from = 1 to drop the code just replayed; a single part then gives an empty string,
// which ends the replay.
std::string JoinCodes(const std::vector<std::string>& parts, std::size_t from) {
    std::string joined;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (!joined.empty()) joined += ';';
        joined += parts[i];
    }
    return joined;
}

}  // namespace

void TerrainController::Start() {
    if (Modules::poolTerrains) poolTerrains = Modules::poolTerrains;
    // SetBonusScene adds one to each limit, so the starting values are kept for going back.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

TerrainInformation* TerrainController::Info(const engine::GameObject& segment) {
    return segment.GetComponent<TerrainInformation>();
}

const std::vector<std::string>* TerrainController::SceneCodes(int scene) const {
    if (!poolTerrains || scene < 0 || scene >= static_cast<int>(poolTerrains->listSceneTerrain.size())) return nullptr;
    return &poolTerrains->listSceneTerrain[static_cast<std::size_t>(scene)].listTerrain;
}

const std::vector<engine::Ref<engine::GameObject>>* TerrainController::SceneInstances(int scene) const {
    if (!poolTerrains || scene < 0 || scene >= static_cast<int>(poolTerrains->listUseTerrain.size())) return nullptr;
    return &poolTerrains->listUseTerrain[static_cast<std::size_t>(scene)].listTerrain;
}

bool TerrainController::IsNormalScene(int scene) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), scene) != listIndexScenesNormal.end();
}

bool TerrainController::RowHolds(const engine::GameObject& segment) const {
    return std::any_of(listShowTerrain.begin(), listShowTerrain.end(),
                       [&](const auto& shown) { return shown.Get() == &segment; });
}

// Positions are segment centres, so the gap is half of each length. With the last segment at z 30
// and length 60, a new one of length 40 goes to 30 + 30 + 20 = 80 forward, or 30 - 30 - 20 = -20
// backward. An empty row starts at pointCodeTerrain.
void TerrainController::LaySegment(engine::GameObject& segment, bool handleSafe) {
    TerrainInformation* info = Info(segment);
    const float lengthNew = info ? info->lengthTerrain : 0.0f;
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty() && listShowTerrain.back()) {
        const engine::GameObject& last = *listShowTerrain.back();
        const TerrainInformation* lastInfo = Info(last);
        const float lengthLast = lastInfo ? lastInfo->lengthTerrain : 0.0f;
        const float front = static_cast<float>(runFront);
        z = last.transform().position().z + front * lengthLast / 2.0f + front * lengthNew / 2.0f;
    }
    segment.transform().SetPosition({0.0f, 0.0f, z});
    segment.SetActive(true);
    if (info) info->Restart(handleSafe);
    listShowTerrain.emplace_back(segment);
}

void TerrainController::LayHall(engine::GameObject& hall, float z) {
    hall.transform().SetPosition({0.0f, 0.0f, z});
    hall.SetActive(true);
    if (TerrainInformation* info = Info(hall)) info->Restart(false);
    listShowTerrain.emplace_back(hall);
}

// Segments are deactivated as well as dropped from the list, because the searches for a free
// instance pass over active ones.
void TerrainController::HideRow() {
    for (const auto& segment : listShowTerrain) {
        if (segment) segment->SetActive(false);
    }
    listShowTerrain.clear();
}

// Segments already in the row count, so a hall laid beforehand takes one of the places. The first
// failed add ends the loop, which could otherwise run forever.
void TerrainController::FillRow(int count, const std::function<bool()>& adder, const char* what) {
    while (static_cast<int>(listShowTerrain.size()) < count) {
        if (!adder()) {
            engine::log::Warn("track: {} laid nothing with {} of {} segments in the row (scene {}, position {})", what,
                              listShowTerrain.size(), count, indexScenesNow, runCodeTerrain);
            return;
        }
    }
}

bool TerrainController::AddByCurrentBranch(bool handleSafe) {
    switch (currentLoadBranch) {
        case GameBranch::Forest: return AddForest(handleSafe);
        case GameBranch::Pit: return AddPit(handleSafe);
        case GameBranch::Main: break;
    }
    // The bonus road also comes this way, because SetBonusScene sets currentLoadBranch to Main.
    return AddNewTerrain(handleSafe);
}

engine::GameObject* TerrainController::FindHall(const std::string& code) const {
    if (!poolTerrains) return nullptr;
    for (const auto& hall : poolTerrains->defaultHall) {
        if (hall && Info(*hall) && Info(*hall)->codeTerrain == code) return hall.Get();
    }
    return nullptr;
}

void TerrainController::ResetTerrain() {
    // Calls still pending from the previous run would otherwise fire during the new one.
    CancelInvoke(&TerrainController::UpdateSpeedBack);
    CancelInvoke(&TerrainController::UpdateSpeedMap);
    // -1 means no scene is waiting to be returned to; a leftover value would override the scene
    // passed to SetNewScene.
    oldIndexScenesNow = -1;
    bonusFromBranch = GameBranch::Main;
    bonusFromScene = -1;
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
    if (Modules::panelForestBG) Modules::panelForestBG->SetActive(false);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    // A resume point that names no normal scene, or a negative position, cannot index the pool:
    // the run starts from scene 0's start instead.
    if (!IsNormalScene(indexScenesNow) || runCodeTerrain < 0) {
        engine::log::Warn("track: saved resume point (scene {}, position {}) is not on the main road; starting scene 0",
                          indexScenesNow, runCodeTerrain);
        indexScenesNow = 0;
        runCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    HideRow();
    pointCodeTerrain = 0.0f;
    AddDefaultMap();
    FillRow(maxShowTerrainFront, [this] { return AddNewTerrain(true); }, "ResetTerrain");
    Invoke(&TerrainController::UpdateSpeedMap, timeChangeSpeed);
}

// The hall stands in for the segment at the resume position: resuming at 3 lays the hall and the
// road goes on from 4. Without a hall the position is not advanced, so the road starts at 3
// itself.
void TerrainController::AddDefaultMap() {
    Modules::gameBranch = GameBranch::Main;
    currentLoadBranch = GameBranch::Main;
    const std::size_t entry = indexScenesNow == 0 ? 1 : 0;
    if (!poolTerrains || poolTerrains->defaultHall.size() <= entry || !poolTerrains->defaultHall[entry]) {
        engine::log::Error("track: the pool has no start hall at entry {}", entry);
        return;
    }
    LayHall(*poolTerrains->defaultHall[entry], 0.0f);
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// Lays the segment at runCodeTerrain and steps the position by runFront. Past the end, the main
// road wraps to 0 and the bonus road returns false; below 0, the backward run turns round.
bool TerrainController::AddNewTerrain(bool handleSafe) {
    const auto* codes = SceneCodes(indexScenesNow);
    const auto* instances = SceneInstances(indexScenesNow);
    if (!codes || !instances || instances->empty()) {
        engine::log::WarnOnce("track: scene " + std::to_string(indexScenesNow) + " has no built segments");
        return false;
    }
    const int n = static_cast<int>(instances->size());
    if (runCodeTerrain >= n) {
        if (Modules::useBonus) return false;  // the end of the bonus road
        runCodeTerrain = 0;
    } else if (runCodeTerrain < 0) {
        // A backward run has laid the scene's first code: turn round and go on forward.
        runCodeTerrain = static_cast<int>(listShowTerrain.size());
        // The row was laid from high positions to low, such as 3, 2, 1, 0. Reversed it reads 0, 1,
        // 2, 3, so LaySegment extends it from position 3 and the next position is the row's size,
        // 4.
        std::reverse(listShowTerrain.begin(), listShowTerrain.end());
        CancelInvoke(&TerrainController::UpdateSpeedBack);
        Modules::speedGame = oldSpeedGame;
        Modules::startBonusRoad = true;
        runFront = 1;
        // The position is no longer negative, so this call cannot enter the turning branch again.
        const bool laid = AddNewTerrain(handleSafe);
        Modules::ShowMessageBonusRoad(2);  // the bonus-road banner
        return laid;
    }
    // The guide repeats the first stretch of the scene: with five segments shown, position 5
    // becomes 0.
    if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    if (runCodeTerrain >= n) runCodeTerrain = 0;

    const int p = runCodeTerrain;
    engine::GameObject* chosen = (*instances)[static_cast<std::size_t>(p)].Get();
    if (runFront >= 1 && chosen) chosen = ChooseForwardInstance(indexScenesNow, p, chosen);
    // Stepped before the null check, so an empty pool slot is passed over on the next call.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
    if (!chosen) return false;
    LaySegment(*chosen, handleSafe);
    return true;
}

// Picks what stands at a forward position: a replayed code, a random alternative, or the default
// instance when neither applies or no free instance has the wanted code. k is the index into the
// alternatives, -1 for none.
engine::GameObject* TerrainController::ChooseForwardInstance(int scene, int position, engine::GameObject* defaultInstance) {
    const TerrainInformation* info = Info(*defaultInstance);
    const std::vector<std::string>* alternatives =
        info && info->listTerrainRan ? &*info->listTerrainRan : nullptr;
    int k = -1;
    if (!listCodeTerrain.empty()) {
        // A replay: one code is consumed per forward placement, used or not.
        const std::vector<std::string> parts = SplitCodes(listCodeTerrain);
        if (alternatives && !parts.empty()) {
            const auto found = std::find(alternatives->begin(), alternatives->end(), parts.front());
            if (found != alternatives->end()) k = static_cast<int>(found - alternatives->begin());
        }
        listCodeTerrain = JoinCodes(parts, 1);
    } else {
        // The upper bound is exclusive, so r is 0 to 99 and percentRan 30 means 30 draws in 100.
        const int r = world().random().Range(0, 100);
        if (alternatives && info && r < info->percentRan) {
            k = alternatives->empty() ? -1 : world().random().Range(0, static_cast<int>(alternatives->size()));
        }
    }
    if (k < 0) return defaultInstance;
    const std::string& wanted = (*alternatives)[static_cast<std::size_t>(k)];
    const auto& instances = *SceneInstances(scene);
    const auto matches = [&](int j) {
        const engine::GameObject* candidate = instances[static_cast<std::size_t>(j)].Get();
        return candidate && !candidate->activeSelf() && Info(*candidate) && Info(*candidate)->codeTerrain == wanted;
    };
    // Positions already passed are tried first, then those beyond the coming stretch. At position
    // 10 with five shown, 0 to 9 and 15 onward are searched; 10 to 14 are left out because the
    // road is about to need them as its own defaults.
    for (int j = 0; j < position; ++j) {
        if (matches(j)) return instances[static_cast<std::size_t>(j)].Get();
    }
    for (int j = position + maxShowTerrainFront; j < static_cast<int>(instances.size()); ++j) {
        if (matches(j)) return instances[static_cast<std::size_t>(j)].Get();
    }
    return defaultInstance;
}

// A negative indexScene asks for a random normal scene. A pending return wins over the argument:
// first to the branch the bonus road was entered from, then to the main-road scene in
// oldIndexScenesNow.
void TerrainController::SetNewScene(int indexScene) {
    if (Modules::panelForestBG) Modules::panelForestBG->SetActive(false);
    if (Modules::panelFakeCity) Modules::panelFakeCity->SetActive(true);
    // The bonus road may have left this at -1; it must be forward before either path below lays a
    // segment.
    runFront = 1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    HideRow();
    if (ReturnFromBonusToBranch()) return;

    const int prev = indexScenesNow;
    int next = indexScene;
    if (currentLoadBranch != GameBranch::Main) {
        // Leaving the forest or the pit for a new scene: the main-road adder lays it, and the
        // resume point saved on entering the branch stays.
        currentLoadBranch = GameBranch::Main;
        Modules::gameBranch = GameBranch::Main;
    } else if (oldIndexScenesNow != -1) {
        next = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (next < 0) {
        // The draw below repeats until it differs from prev, so without a second scene it would
        // never end. With scenes 0, 1, 2 and prev 1, it ends on 0 or 2.
        const bool another = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                         [&](int s) { return s != prev; });
        if (!another) {
            engine::log::Warn("track: no normal scene other than {} to draw; staying on it", prev);
            next = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
        } else {
            do {
                next = listIndexScenesNormal[static_cast<std::size_t>(
                    world().random().Range(0, static_cast<int>(listIndexScenesNormal.size())))];
            } while (next == prev);
        }
    }
    indexScenesNow = next;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i) {
        if (!AddNewTerrain(true)) {
            engine::log::Warn("track: SetNewScene laid nothing at segment {} (scene {})", i, indexScenesNow);
            break;
        }
    }
}

}  // namespace qv
