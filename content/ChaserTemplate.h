#pragma once
// Builds the chaser template from assets/: its EnemyController with the values of
// tuning/chaser.json and the clips of animation/hero_clips.json, a clip player, a kinematic body
// with a trigger (the terrain flag), and a flat-coloured model child that ShowMesh and HideMesh
// switch. The template stands at its near point, about 5 units behind the hero, so that it
// replays the hero's jumps over the same obstacles; the main page copies and places it.

#include "engine/core/World.h"

namespace qv {

class ChaserTemplate final {
public:
    // The template under `parent` (a root when null).
    static engine::GameObject& Build(engine::World& world, engine::Transform* parent = nullptr);
};

}  // namespace qv
