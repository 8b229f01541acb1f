#pragma once
// What the end of a reward icon's flight is handed: the icon and its place among the shown items.

#include "engine/core/World.h"

namespace qv {

struct FlyItem final {
    engine::Ref<engine::GameObject> obj;
    int index = 0;
};

}  // namespace qv
