#include "content/ClipTable.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qv {

ClipTable::Table ClipTable::Load(const engine::World& world, std::string_view className) {
    Table table;
    const auto path = world.paths().assetsDir / "animation" / "hero_clips.json";
    std::ifstream in(path);
    const nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    const auto fields = document.is_object() ? document.find(std::string(className)) : document.end();
    if (!document.is_object() || fields == document.end() || !fields->is_object()) {
        engine::log::Warn("clip table {} has no clips for {}", path.string(), className);
        return table;
    }
    for (const auto& [field, clips] : fields->items()) {
        Clips& list = table[field];
        if (!clips.is_array()) {
            engine::log::Warn("clip table: {}.{} is not a list", className, field);
            continue;
        }
        for (const auto& clip : clips) {
            const bool valid = clip.is_object() && clip.contains("name") && clip["name"].is_string() && clip.contains("length") &&
                               clip["length"].is_number() && clip.value("length", 0.0f) > 0.0f;
            if (!valid) {
                engine::log::Warn("clip table: an entry of {}.{} is not {{name, length > 0, loop}}", className, field);
                continue;
            }
            const bool loop = clip.contains("loop") && clip["loop"].is_boolean() && clip["loop"].get<bool>();
            list.push_back(std::make_shared<engine::AnimationClip>(clip["name"].get<std::string>(), clip["length"].get<float>(),
                                                                   loop ? engine::WrapMode::Loop : engine::WrapMode::Once));
        }
    }
    return table;
}

std::shared_ptr<const engine::AnimationClip> ClipTable::First(const Table& table, const std::string_view field) {
    const auto found = table.find(field);
    return found != table.end() && !found->second.empty() ? found->second.front() : nullptr;
}

}  // namespace qv
