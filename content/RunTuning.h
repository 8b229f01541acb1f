#pragma once
// RunTuning: the values a designer sets on the run's objects (assets/tuning/run.json, keyed by
// class name), applied to the components content builds. A missing file or key leaves the
// component's own default, with a log line for the file.

#include <filesystem>

#include <nlohmann/json.hpp>

namespace qv {

class TerrainController;
class CurvedController;

class RunTuning final {
public:
    static RunTuning Load(const std::filesystem::path& assetsDir);

    void ApplyTo(TerrainController& terrain) const;
    void ApplyTo(CurvedController& curved) const;

    nlohmann::json values = nlohmann::json::object();
};

}  // namespace qv
