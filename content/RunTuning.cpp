#include "content/RunTuning.h"

#include "run/CurvedController.h"
#include "run/TerrainController.h"

#include "engine/core/Log.h"

#include <fstream>

namespace qv {

namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& section, const char* key, T& field) {
    const auto found = section.find(key);
    if (found == section.end()) return;
    try {
        field = found->get<T>();
    } catch (const Json::exception&) {
        engine::log::Error("tuning: {} has the wrong type; the default stays", key);
    }
}

void ReadVec2(const Json& section, const char* key, glm::vec2& field) {
    std::vector<float> pair;
    Read(section, key, pair);
    if (pair.size() == 2) field = {pair[0], pair[1]};
}

const Json& Section(const Json& values, const char* name) {
    static const Json empty = Json::object();
    const auto found = values.find(name);
    return found != values.end() && found->is_object() ? *found : empty;
}

}  // namespace

RunTuning RunTuning::Load(const std::filesystem::path& assetsDir) {
    RunTuning tuning;
    const auto path = assetsDir / "tuning" / "run.json";
    std::ifstream in(path);
    Json doc = in ? Json::parse(in, nullptr, false) : Json();
    if (!doc.is_object()) {
        engine::log::Error("tuning: {} cannot be read; the run uses its built-in defaults", path.string());
        return tuning;
    }
    tuning.values = std::move(doc);
    return tuning;
}

void RunTuning::ApplyTo(TerrainController& terrain) const {
    const Json& s = Section(values, "TerrainController");
    Read(s, "indexScenesNow", terrain.indexScenesNow);
    Read(s, "listIndexScenesNormal", terrain.listIndexScenesNormal);
    Read(s, "listIndexScenesBonus", terrain.listIndexScenesBonus);
    Read(s, "maxShowTerrainFront", terrain.maxShowTerrainFront);
    Read(s, "maxShowTerrainBack", terrain.maxShowTerrainBack);
    Read(s, "numEditSpeed", terrain.numEditSpeed);
    Read(s, "pointBySpeed", terrain.pointBySpeed);
    Read(s, "timeChangeSpeed", terrain.timeChangeSpeed);
    Read(s, "stepSpeedMove", terrain.stepSpeedMove);
    Read(s, "destanShowMore", terrain.destanShowMore);
    terrain.originMaxShowFront = terrain.maxShowTerrainFront;
    terrain.originMaxShowBack = terrain.maxShowTerrainBack;
}

void RunTuning::ApplyTo(CurvedController& curved) const {
    const Json& s = Section(values, "CurvedController");
    Read(s, "maxXBend", curved.maxXBend);
    Read(s, "minXBend", curved.minXBend);
    Read(s, "maxXBias", curved.maxXBias);
    Read(s, "minXBias", curved.minXBias);
    Read(s, "maxYBend", curved.maxYBend);
    Read(s, "minYBend", curved.minYBend);
    Read(s, "maxYBias", curved.maxYBias);
    Read(s, "minYBias", curved.minYBias);
    ReadVec2(s, "speedXBend", curved.speedXBend);
    ReadVec2(s, "speedYBend", curved.speedYBend);
    ReadVec2(s, "speedXBias", curved.speedXBias);
    ReadVec2(s, "speedYBias", curved.speedYBias);
}

}  // namespace qv
