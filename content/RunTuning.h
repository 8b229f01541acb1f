#pragma once
// RunTuning: the values a designer sets on the run's objects (assets/tuning/run.json, keyed by
// class name, since several classes share field names), applied to the components content
// builds through each class's TuningTable. A bad or missing value keeps the component's own
// default, with a warning (AssetJson's rule).

#include "content/AssetJson.h"

#include <filesystem>
#include <string_view>

namespace qv {

class CurvedController;
class HighItemsController;
class TerrainController;

class RunTuning final {
public:
    static RunTuning Load(const std::filesystem::path& assetsDir);

    void ApplyTo(TerrainController& terrain) const;
    void ApplyTo(CurvedController& curved) const;
    void ApplyTo(HighItemsController& items) const;

    // One class's block, for the values that are not fields of a component (pool sizes).
    AssetJson Block(std::string_view className) const { return file.Object(className); }

private:
    explicit RunTuning(AssetJson read) : file(std::move(read)) {}

    AssetJson file;
};

}  // namespace qv
