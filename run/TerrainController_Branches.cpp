// The forest, the pit and the backward bonus road: other track scenes laid into the same row.
#include "run/TerrainController.h"

#include "run/CurvedController.h"
#include "run/TerrainInformation.h"
#include "state/Modules.h"
#include "state/Util.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace qv {

namespace {

const std::string kForestHall = "HStart";
const std::string kPitHall = "PStart";
const std::string kPitEnd = "PEnd";

void SetActiveIf(const engine::Ref<engine::GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

// Removes one entry only, so a code listed twice stays in once; an absent code changes nothing.
void EraseFirst(std::vector<std::string>& list, const std::string& code) {
    const auto found = std::find(list.begin(), list.end(), code);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Stores the main-road scene and position before overwriting them, then builds a forest row behind
// its hall. The scene index must be set before filling, because the draws look up codes and
// instances through indexScenesNow.
void TerrainController::EnterForest() {
    // An empty queue makes the first draw shuffle the scene's codes afresh.
    forestRandomList.clear();
    SetActiveIf(Modules::panelForestBG, true);
    SetActiveIf(Modules::panelFakeCity, false);
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = kBranchSpeed;
    runFront = 1;
    HideRow();
    oldIndexScenesNow = indexScenesNow;
    oldRunCodeTerrain = runCodeTerrain;
    runCodeTerrain = 0;
    pointCodeTerrain = 0.0f;
    indexScenesNow = kForestScene;
    listCodeTerrain.clear();
    AddForestDefaultMap();
    FillRow(maxShowTerrainFront, [this] { return AddForest(true); }, "EnterForest");
}

void TerrainController::AddForestDefaultMap() {
    Modules::gameBranch = GameBranch::Forest;
    currentLoadBranch = GameBranch::Forest;
    if (engine::GameObject* hall = FindHall(kForestHall)) {
        LayHall(*hall, kForestHallZ);
    } else {
        engine::log::Error("track: the pool has no forest hall \"{}\"", kForestHall);
    }
    // Advanced even when the hall is absent. The forest and pit draws take their segments from a
    // queue and do not read this position.
    runCodeTerrain += 1;
}

bool TerrainController::AddForest(bool handleSafe) {
    engine::GameObject* segment = RandomForestMap();
    if (!segment) return false;
    LaySegment(*segment, handleSafe);
    return true;
}

engine::GameObject* TerrainController::RandomForestMap() { return DrawFromQueue(forestRandomList, false); }

// Like EnterForest, but the pit can be entered from the main road or from a branch, so lastBranch
// is kept for the way out.
void TerrainController::EnterPit() {
    // No speed step is left pending in the pit; ExitPit schedules the next one.
    CancelInvoke(&TerrainController::UpdateSpeedMap);
    pitRandomList.clear();
    // Must be read before AddPitDefaultMap sets currentLoadBranch to Pit.
    lastBranch = currentLoadBranch;
    SetActiveIf(Modules::panelForestBG, false);
    SetActiveIf(Modules::panelFakeCity, false);
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = kBranchSpeed;
    runFront = 1;
    HideRow();
    if (Modules::gameType == GameType::Rank) {
        // In a ranked run oldIndexScenesNow may already hold the main-road scene stored by
        // EnterForest, so the scene being left goes into its own field.
        oldBranchIndex = indexScenesNow;
    } else {
        oldIndexScenesNow = indexScenesNow;
        oldRunCodeTerrain = runCodeTerrain;
    }
    runCodeTerrain = 0;
    pointCodeTerrain = 0.0f;
    indexScenesNow = kPitScene;
    listCodeTerrain.clear();
    AddPitDefaultMap();
    if (CurvedController* curved = CurvedController::Instance()) curved->SetPitCurved();
    FillRow(maxShowTerrainFront, [this] { return AddPit(true); }, "EnterPit");
}

void TerrainController::AddPitDefaultMap() {
    Modules::gameBranch = GameBranch::Pit;
    currentLoadBranch = GameBranch::Pit;
    if (engine::GameObject* hall = FindHall(kPitHall)) {
        LayHall(*hall, kPitHallZ);
    } else {
        engine::log::Error("track: the pool has no pit hall \"{}\"", kPitHall);
    }
    runCodeTerrain += 1;
}

bool TerrainController::AddPit(bool handleSafe) {
    engine::GameObject* segment = RandomPitMap();
    if (!segment) return false;
    LaySegment(*segment, handleSafe);
    return true;
}

engine::GameObject* TerrainController::RandomPitMap() { return DrawFromQueue(pitRandomList, true); }

// Returns the first instance of the code that is inactive and also not in the row; a row segment
// can be inactive for other reasons and still must not be laid twice. Null when the scene is not
// built or no instance is free.
engine::GameObject* TerrainController::HiddenInstanceOf(int scene, const std::string& code) const {
    const auto* instances = SceneInstances(scene);
    if (!instances) return nullptr;
    for (const auto& instance : *instances) {
        if (instance && !instance->activeSelf() && !RowHolds(*instance) && Info(*instance) &&
            Info(*instance)->codeTerrain == code) {
            return instance.Get();
        }
    }
    return nullptr;
}

// Rebuilds the queue from the scene's codes in random order. An ordinary refill leaves out just
// the code of the row's first segment; with leaveOutRow every code standing in the row goes.
void TerrainController::RefillQueue(std::vector<std::string>& queue, bool pit, bool leaveOutRow) {
    const auto* codes = SceneCodes(indexScenesNow);
    queue = codes ? *codes : std::vector<std::string>{};
    if (leaveOutRow) {
        std::erase_if(queue, [this](const std::string& code) {
            return std::any_of(listShowTerrain.begin(), listShowTerrain.end(), [&](const auto& shown) {
                return shown && Info(*shown) && Info(*shown)->codeTerrain == code;
            });
        });
    } else if (!listShowTerrain.empty() && listShowTerrain.front() && Info(*listShowTerrain.front())) {
        EraseFirst(queue, Info(*listShowTerrain.front())->codeTerrain);
    }
    // The end piece is taken out before the shuffle and appended after the cut, so it closes the
    // queue. With a cycle of 3, codes A, B, C, D and PEnd might shuffle to C, A, D, B and give C,
    // A, D, PEnd.
    if (pit) EraseFirst(queue, kPitEnd);
    Util::ListRandom(queue);
    if (pit) {
        if (queue.size() > static_cast<std::size_t>(kPitCycle)) queue.resize(static_cast<std::size_t>(kPitCycle));
        queue.push_back(kPitEnd);
    }
}

// The draw takes the queue's first code. It never lays a segment that still stands in the row:
// when that code has no hidden instance, the next code of the queue that has one is taken (the
// skipped code stays at the head); when none has, the queue is refilled leaving out every code in
// the row.
engine::GameObject* TerrainController::DrawFromQueue(std::vector<std::string>& queue, bool pit) {
    if (queue.empty()) RefillQueue(queue, pit, false);
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (engine::GameObject* found = HiddenInstanceOf(indexScenesNow, queue[i])) {
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
                return found;
            }
        }
        // Refilled once only; if the second pass fails too, the new queue stays for the next call.
        if (attempt == 0) RefillQueue(queue, pit, true);
    }
    engine::log::WarnOnce("track: scene " + std::to_string(indexScenesNow) + " has no hidden segment left to draw");
    return nullptr;
}

// Switches what the next recycle step lays, while the pit segments already in the row stay.
// gameBranch, speed and curve are left to ExitPit, so the hero can still be on pit ground after
// this call.
void TerrainController::ExitPitLoadNext() {
    currentLoadBranch = lastBranch;
    if (Modules::gameType == GameType::Rank) {
        // The position is not restored here, since forest draws do not use it.
        indexScenesNow = oldBranchIndex;
        SetActiveIf(Modules::panelForestBG, true);
    } else {
        indexScenesNow = oldIndexScenesNow;
        runCodeTerrain = oldRunCodeTerrain;
        SetActiveIf(Modules::panelFakeCity, true);
    }
}

// Restores the state the hero runs under: branch, background, curve and the speed stored on entry.
// It lays nothing and leaves the adder's scene alone.
void TerrainController::ExitPit() {
    Modules::gameBranch = lastBranch;
    CurvedController* curved = CurvedController::Instance();
    if (Modules::gameType == GameType::Rank) {
        SetActiveIf(Modules::panelForestBG, true);
        if (curved) curved->SetForestCurved();
    } else {
        SetActiveIf(Modules::panelFakeCity, true);
        if (curved) curved->ResetCurved();
    }
    Modules::speedGame = oldSpeedGame;
    Invoke(&TerrainController::UpdateSpeedMap, timeChangeSpeed);
}

// Builds a row that runs toward negative z from the scene's last code: with 20 codes it lays
// position 19, then 18, and so on. AddNewTerrain turns the run forward once position 0 has been
// laid.
void TerrainController::SetBonusScene() {
    if (listIndexScenesBonus.empty()) {
        engine::log::Error("track: no bonus scene is listed; the bonus road is not laid");
        return;
    }
    SetActiveIf(Modules::panelForestBG, false);
    SetActiveIf(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Stored before the speed is zeroed, because AddNewTerrain gives it back at the turn. The row
    // stands still until UpdateSpeedBack is called after timeShowChest.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0.0f;
    runFront = -1;
    HideRow();
    if (currentLoadBranch == GameBranch::Main) {
        bonusFromBranch = GameBranch::Main;
        // SetNewScene finds this value and returns to the same scene.
        oldIndexScenesNow = indexScenesNow;
    } else {
        // From the forest or the pit: the bonus road is laid by the main-road adder, and the way
        // back is to the branch, whose main-road resume point (oldIndexScenesNow) is kept.
        bonusFromBranch = currentLoadBranch;
        bonusFromScene = indexScenesNow;
        currentLoadBranch = GameBranch::Main;
    }
    indexScenesNow = listIndexScenesBonus[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(listIndexScenesBonus.size())))];
    const auto* codes = SceneCodes(indexScenesNow);
    runCodeTerrain = codes ? static_cast<int>(codes->size()) - 1 : 0;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i) {
        if (!AddNewTerrain(true)) {
            engine::log::Warn("track: the bonus road laid nothing at segment {}", i);
            break;
        }
    }
    Invoke(&TerrainController::UpdateSpeedBack, Modules::timeShowChest);
}

// Returns false when the bonus road began on the main road, and SetNewScene then chooses the scene
// itself. Otherwise it refills the row from the branch; the caller has already hidden the old row
// and set the direction forward.
bool TerrainController::ReturnFromBonusToBranch() {
    if (bonusFromBranch == GameBranch::Main) return false;
    const GameBranch branch = bonusFromBranch;
    // Cleared so that a later SetNewScene is not sent back to the branch again.
    bonusFromBranch = GameBranch::Main;
    currentLoadBranch = branch;
    indexScenesNow = bonusFromScene;
    bonusFromScene = -1;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    if (branch != GameBranch::Main) SetActiveIf(Modules::panelFakeCity, false);
    if (branch == GameBranch::Forest) SetActiveIf(Modules::panelForestBG, true);
    // No hall is laid, and the branch's queue goes on from where it stopped. Branch and scene must
    // both be set by now, since the adder reads them.
    FillRow(maxShowTerrainFront, [this] { return AddByCurrentBranch(true); }, "the return from the bonus road");
    return true;
}

}  // namespace qv
