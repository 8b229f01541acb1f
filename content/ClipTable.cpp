/*
 * Reads one class's clip lists into a map from field name to shared clips, which First then
 * queries for fields that hold a single clip.
 */
#include "content/ClipTable.h"

#include "content/AssetJson.h"

namespace qv {

ClipTable::Table ClipTable::Load(const engine::World& world, std::string_view className) {
    Table table;
    const AssetJson file = AssetJson::Load(world.paths().assetsDir, "animation/hero_clips.json");
    const AssetJson fields = file.Object(className, AssetJson::Need::required, "an empty clip table");
    for (const auto& [field, clips] : fields.Members()) {
        // Creates the entry before any clip is checked, so a field whose clips are all skipped
        // stays in the table with an empty list.
        Clips& list = table[field];
        for (const AssetJson& clip : clips.List("")) {
            const std::string name = clip.Get("name", std::string());
            const float length = clip.Get("length", 0.0f, {1.0e-6, 1.0e6});
            if (name.empty() || length <= 0.0f) continue;
            const bool loop = clip.Get("loop", false, AssetJson::Need::optional);
            const engine::WrapMode wrap = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
            list.push_back(std::make_shared<engine::AnimationClip>(name, length, wrap));
        }
    }
    return table;
}

std::shared_ptr<const engine::AnimationClip> ClipTable::First(const Table& table, const std::string_view field) {
    const auto found = table.find(field);
    // Tests for an empty list as well as a missing field, because Load can leave either and
    // front() needs an element.
    return found != table.end() && !found->second.empty() ? found->second.front() : nullptr;
}

}  // namespace qv
