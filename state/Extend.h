#pragma once
// Searches below a scene object, and the binding of one run-time click handler to a button.

#include "engine/ui/Button.h"

#include <functional>
#include <string_view>

namespace qv {

class Extend final {
public:
    Extend() = delete;

    // The first of `tran` itself and all its descendants, inactive ones included, in hierarchy
    // order (the object first, then each child followed by its own descendants), whose name
    // equals `name` exactly; null when none does.
    static engine::Transform* FindInAllChild(engine::Transform& tran, std::string_view name);
    static engine::Transform* FindInAllChild(engine::Transform* tran, std::string_view name);

    // Removes every listener added at run time to a button's click event (the calls set in the
    // scene stay), then adds `callback`: a button keeps one run-time handler however often its
    // page is set up again.
    static void SetListener(engine::UiEvent<>& onClick, std::function<void()> callback);
};

}  // namespace qv
