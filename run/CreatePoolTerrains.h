#pragma once
// The pool of track segments built in the loading scene and kept across scene loads. It starts as
// the type the game state refers to; the run simulation fills it in.

#include "engine/core/World.h"

namespace qv {

class CreatePoolTerrains final : public engine::ComponentOf<CreatePoolTerrains> {};

}  // namespace qv
