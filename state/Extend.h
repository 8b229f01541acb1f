#pragma once
// Searches below a scene object, and the binding of one run-time click handler to a button.

#include <string_view>

namespace engine {
class Transform;
}  // namespace engine

namespace qv {

class Extend final {
public:
    Extend() = delete;

    // The first of `tran` itself and all its descendants, inactive ones included, in hierarchy
    // order (the object first, then each child followed by its own descendants), whose name
    // equals `name` exactly; null when none does.
    static engine::Transform* FindInAllChild(engine::Transform& tran, std::string_view name);
    static engine::Transform* FindInAllChild(engine::Transform* tran, std::string_view name);
};

}  // namespace qv
