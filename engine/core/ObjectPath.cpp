/*
 * Climbs from the object to its root, then joins the names in reverse.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

std::string ObjectPath::Of(const GameObject& object) {
    std::vector<const std::string*> names;
    // Stores pointers to the names, so no text is copied before the join.
    for (const Transform* t = &object.transform(); t; t = t->parent()) names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

}  // namespace engine
