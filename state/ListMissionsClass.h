#pragma once
// The icon of a mission's collect item and the pickup template that shows it on the track.

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace qv {

struct ListMissionsClass final {
    engine::Sprite icon;
    engine::Ref<engine::GameObject> model;

    void DeclareRefs(engine::RefVisitor& v) { v(model); }
};

}  // namespace qv
