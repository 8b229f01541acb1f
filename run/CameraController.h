#pragma once
// The follow camera. It starts as the type the game state refers to; the run simulation fills it in.

#include "engine/core/World.h"

namespace qv {

class CameraController final : public engine::ComponentOf<CameraController> {};

}  // namespace qv
