#pragma once
// A call bound on the scene: a target component, the text name of one of its methods (from its
// message table) and a fixed argument. It is data, so a copy of a button made by Instantiate calls
// the copy's own target when the target was inside the copied tree.

#include "engine/core/World.h"

#include <string>

namespace engine {

struct PersistentCall final {
    Ref<Component> target;
    std::string method;
    MessageArg argument;

    // Sends the message; a destroyed or missing target is logged once and skipped.
    void Invoke() const;
    void DeclareRefs(RefVisitor& v) { v(target); }
};

}  // namespace engine
