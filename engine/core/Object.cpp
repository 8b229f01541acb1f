/*
 * Gives each object its own link, which the destructor sets to null.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : link(std::make_shared<detail::ObjectLink>(detail::ObjectLink{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { link->target = nullptr; }

}  // namespace engine
