#pragma once
// Recorder: a marker left for screen recording, which the game does not do; it has no fields and
// does nothing (the main page's stop-recording button calls nothing on it either).

#include "engine/core/World.h"

namespace qv {

class Recorder final : public engine::ComponentOf<Recorder> {};

}  // namespace qv
