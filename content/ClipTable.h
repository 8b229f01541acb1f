#pragma once
// The clip table of animation/hero_clips.json: for one class ("HeroController",
// "EnemyController"), each clip field and its clips in order (a single clip is a list of one).
// An entry without a name or a positive length is reported and skipped ("loop" may be left out);
// a missing file or class gives an empty table, so the clips that are missing simply play nothing.

#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ClipTable final {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AnimationClip>>;
    using Table = std::map<std::string, Clips, std::less<>>;

    static Table Load(const engine::World& world, std::string_view className);
    // The first clip of a field, for fields that hold one clip; null when the field has none.
    static std::shared_ptr<const engine::AnimationClip> First(const Table& table, std::string_view field);
};

}  // namespace qv
