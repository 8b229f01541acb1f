#pragma once
// The path of an object from its scene root, names joined by '/' ("MainGame/CanvasMainGame/
// ContainUIMenu/ButtonPlay"): the form World::Find takes, and how logs and diagnostics name an
// object. Two siblings of one name share a path; Find takes the first active one.

#include <string>

namespace engine {

class GameObject;

class ObjectPath final {
public:
    static std::string Of(const GameObject& object);
};

}  // namespace engine
