#pragma once
// An item id and the pickup template that shows it on the track.

#include "engine/core/World.h"

namespace qv {

struct ListItemClass final {
    int id = 0;
    engine::Ref<engine::GameObject> model;

    void DeclareRefs(engine::RefVisitor& v) { v(model); }
};

}  // namespace qv
