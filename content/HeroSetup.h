#pragma once
// The hero's clips and tuning, as a designer sets them on every hero template: the
// "HeroController" clip table of animation/hero_clips.json (a field of one clip takes the first
// entry, a list field the whole list; each clip is added to the model's clip player) and the
// "HeroController" block of tuning/hero.json (a bad or missing key keeps the class's default).

#include "content/AssetJson.h"
#include "content/ClipTable.h"
#include "run/HeroController.h"

#include "engine/core/World.h"

#include <map>
#include <string>

namespace qv {

class HeroSetup final {
public:
    static HeroSetup Load(const engine::World& world);

    // Sets the clips (aniHero must already be the model's clip player) and the tuning.
    void ApplyTo(HeroController& hero) const;

private:
    HeroSetup(ClipTable::Table table, AssetJson values)
        : clips(std::move(table)), tuning(std::move(values)) {}

    ClipTable::Table clips;
    AssetJson tuning;  // the "HeroController" block
};

}  // namespace qv
