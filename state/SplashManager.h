#pragma once
// SplashManager: a marker on the splash screen's object; it has no fields and does nothing.

#include "engine/core/World.h"

namespace qv {

class SplashManager final : public engine::ComponentOf<SplashManager> {};

}  // namespace qv
