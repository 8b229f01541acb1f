#pragma once
// A letter of the challenge and the pickup template that shows it on the track.

#include "engine/core/World.h"

#include <string>

namespace qv {

struct ListChallengeClass final {
    std::string value;
    engine::Ref<engine::GameObject> model;

    void DeclareRefs(engine::RefVisitor& v) { v(model); }
};

}  // namespace qv
