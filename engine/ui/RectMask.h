#pragma once
// RectMask: clips everything below it (its own graphic included) to its rectangle, for drawing and
// for pointer hits alike: a row scrolled out of a list's viewport neither shows nor takes a click.
// Nested masks clip to their intersection. Disabled, it clips nothing. A 3D model below a mask is
// cut by it as a graphic is (the back end scissors its pixels).

#include "engine/core/World.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {

class RectMask final : public ComponentOf<RectMask> {
public:
    // The intersection of the enabled masks at and above `object`, in screen pixels; none when no
    // mask clips it.
    static std::optional<Rect> ClipAbove(const Transform& object);
};

}  // namespace engine
