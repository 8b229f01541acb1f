#pragma once
// RectMask: clips everything below it (its own graphic included) to its rectangle, for drawing and
// for pointer hits alike: a row scrolled out of a list's viewport neither shows nor takes a click.
// Nested masks clip to their intersection. Disabled, it clips nothing.

#include "engine/core/World.h"

namespace engine {

class RectMask final : public ComponentOf<RectMask> {};

}  // namespace engine
