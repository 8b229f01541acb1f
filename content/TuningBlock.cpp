/*
 * Reads one class's settings out of a JSON tuning file so that bad data costs only the values it
 * touches. Load picks the class's block, or an empty one after a warning, and the getters look
 * keys up in it, giving the caller's fallback when the type does not fit.
 */
#include "content/TuningBlock.h"

#include "engine/core/Log.h"

#include <fstream>

namespace qv {

TuningBlock TuningBlock::Load(const engine::World& world, std::string_view file, std::string_view className) {
    const auto path = world.paths().assetsDir / "tuning" / std::string(file);
    std::ifstream in(path);
    // Parsing with exceptions off turns malformed text into a discarded value, which fails the
    // is_object test below just as a missing file does.
    const nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    const auto found = document.is_object() ? document.find(std::string(className)) : document.end();
    if (!document.is_object() || found == document.end() || !found->is_object()) {
        engine::log::Warn("tuning file {} has no block for {}; the built-in values are used", path.string(), className);
        return TuningBlock(nlohmann::json::object());
    }
    return TuningBlock(*found);
}

float TuningBlock::Float(const char* key, float fallback) const {
    const auto found = block.find(key);
    return found != block.end() && found->is_number() ? found->get<float>() : fallback;
}

int TuningBlock::Int(const char* key, int fallback) const {
    const auto found = block.find(key);
    // Stricter than Float: 3 is taken, but 3.0 is a float in JSON and gives the fallback.
    return found != block.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool TuningBlock::Bool(const char* key, bool fallback) const {
    const auto found = block.find(key);
    return found != block.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

glm::vec3 TuningBlock::Vec3(const char* key, const glm::vec3& fallback) const {
    const auto found = block.find(key);
    if (found == block.end() || !found->is_array() || found->size() != 3) return fallback;
    // All or nothing: [1, "a", 3] gives the whole fallback, never a mix.
    for (const auto& v : *found) {
        if (!v.is_number()) return fallback;
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

}  // namespace qv
