// The resume point: where the next run's track starts.
#include "run/TerrainController.h"

#include "run/TerrainInformation.h"
#include "state/Modules.h"

namespace qv {

// Appends to listCodeTerrain without clearing it, so the caller empties it first. Segments that
// are gone or carry no information are skipped and add no separator: A00, a gap and B01 give
// "A00;B01".
void TerrainController::GetListCodeTerrainNow() {
    for (const auto& segment : listShowTerrain) {
        const TerrainInformation* info = segment ? Info(*segment) : nullptr;
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

// With no front segment, backDis keeps its former value.
void TerrainController::GetTrerrainPos() {
    if (!listShowTerrain.empty() && listShowTerrain.front()) backDis = listShowTerrain.front()->transform().position().z;
}

// Packs the resume point as scene, code position and z offset, with the last component always 0.
// Outside a normal scene all of them stay 0, unless the ranked or pit case at the end fills them
// in.
glm::vec4 TerrainController::GetPointRunTerrain() {
    float scene = 0.0f;
    float position = 0.0f;
    float z = 0.0f;
    if (IsNormalScene(indexScenesNow)) {
        listCodeTerrain.clear();
        const auto* codes = SceneCodes(indexScenesNow);
        const int count = codes ? static_cast<int>(codes->size()) : 0;
        int p = runCodeTerrain - maxShowTerrainFront;
        // An index before the start wraps round. With runCodeTerrain 3, maxShowTerrainFront 5 and
        // 20 codes, -2 becomes 18; in the guide it becomes 3.
        if (p < 0) p += Modules::gameGuide == "YES" ? maxShowTerrainFront : count;
        scene = static_cast<float>(indexScenesNow);
        const auto supports = [](const engine::GameObject* segment) {
            const TerrainInformation* info = segment ? Info(*segment) : nullptr;
            return info && info->supportMenu;
        };
        const engine::GameObject* first = listShowTerrain.empty() ? nullptr : listShowTerrain[0].Get();
        const engine::GameObject* second = listShowTerrain.size() < 2 ? nullptr : listShowTerrain[1].Get();
        bool secondTooNear = false;
        if (second && Info(*second)) {
            // A segment's position is its centre, so this asks whether its near end lies closer
            // than destanShowMore. With length 10 and destanShowMore 3, a centre at z 7 is too
            // near and one at 9 is not.
            secondTooNear = second->transform().position().z < Info(*second)->lengthTerrain / 2.0f + destanShowMore;
        }
        if (listShowTerrain.size() >= 2 && (!supports(first) || (!supports(second) && secondTooNear))) {
            z = 0.0f;
            if (supports(first)) {
                position = static_cast<float>(p);
                GetListCodeTerrainNow();
            } else {
                int q = p - 1;
                const auto* instances = SceneInstances(indexScenesNow);
                // Walks back to the closest earlier instance that supports the menu; q ends at -1
                // when there is none. listCodeTerrain stays empty on this path.
                while (q >= 0 && !(instances && q < static_cast<int>(instances->size()) &&
                                   supports((*instances)[static_cast<std::size_t>(q)].Get()))) {
                    --q;
                }
                position = static_cast<float>(q);
            }
        } else {
            position = static_cast<float>(p);
            z = first ? first->transform().position().z : 0.0f;
            GetListCodeTerrainNow();
        }
    }
    // These modes replace whatever was worked out above with the remembered scene and position,
    // and drop the collected codes.
    if (Modules::gameType == GameType::Rank || Modules::gameBranch == GameBranch::Pit) {
        scene = static_cast<float>(oldIndexScenesNow);
        position = static_cast<float>(oldRunCodeTerrain);
        z = 0.0f;
        listCodeTerrain.clear();
    }
    return {scene, position, z, 0.0f};
}

}  // namespace qv
