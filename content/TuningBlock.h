#pragma once
// One class's block of a tuning file (assets/tuning/<file>): {"EnemyController": {"pointZNear": -5, ...}}.
// A missing or malformed file, or a missing block, is logged once and reads as empty; a key that is
// missing or of the wrong type gives the caller's fallback (the class's own default).

#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace qv {

class TuningBlock final {
public:
    static TuningBlock Load(const engine::World& world, std::string_view file, std::string_view className);

    float Float(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    glm::vec3 Vec3(const char* key, const glm::vec3& fallback) const;

private:
    explicit TuningBlock(nlohmann::json values) : block(std::move(values)) {}

    nlohmann::json block;
};

}  // namespace qv
