#pragma once
// The track stream: scrolls the world toward the hero, lays pooled segments and counts the score.
// It starts as the type the game state refers to; the run simulation fills it in.

#include "engine/core/World.h"

namespace qv {

class TerrainController final : public engine::ComponentOf<TerrainController> {};

}  // namespace qv
