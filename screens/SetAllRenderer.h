#pragma once
// Shows or hides a model by its mesh renderers, leaving its objects active (their components go
// on running): a hero on a page keeps its animation while it is hidden. Named parts can be left
// as they are, with everything below them.

#include "engine/core/World.h"

#include <string>
#include <vector>

namespace qv {

class SetAllRenderer final {
public:
    SetAllRenderer() = delete;

    // The renderer of `tran` (when it has one) takes `status`, and so, recursively, does every
    // child not named in `nameStop`; a child named there is skipped with its whole subtree.
    static void Apply(engine::Transform& tran, const std::vector<std::string>& nameStop, bool status);
};

}  // namespace qv
