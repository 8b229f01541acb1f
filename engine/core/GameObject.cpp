/*
 * Holds the non-template part of a scene object: activation, layers, name searches and messages.
 * Whether an object is active in the hierarchy is not stored but worked out on each call by
 * walking up the parents. Work that belongs to the world, such as due hooks and new components, is
 * handed to it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Key, World& world, std::string name) : owner(world), objectName(std::move(name)) {}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    componentList.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transformPart; t; t = t->parent()) {
        if (!t->gameObject().activeFlag) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeFlag == active) return;
    const bool wasActive = activeInHierarchy();
    activeFlag = active;
    // Compares the state before and after the flip: under an inactive parent both are false, so
    // only the flag changes and no hooks fall due.
    if (wasActive != activeInHierarchy()) owner.HooksDue(*this);
}

const std::string& GameObject::layerName() const { return owner.layers().LayerToName(layerIndex); }

// An index outside 0..31 leaves the layer as it was.
void GameObject::SetLayer(int index) {
    if (index >= 0 && index < LayerTable::kCount) layerIndex = index;
}

void GameObject::SetLayer(std::string_view name) { layerIndex = owner.layers().Ensure(name); }

void GameObject::SetLayerRecursively(std::string_view name) {
    const int index = owner.layers().Ensure(name);
    layerIndex = index;
    for (Transform* child : transformPart.children) child->gameObject().SetLayerRecursively(name);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(componentList.size());
    for (const auto& c : componentList) out.push_back(c.get());
    return out;
}

GameObject* GameObject::FindChildByName(std::string_view name) const {
    for (const Transform* child : transformPart.children) {
        GameObject& object = child->gameObject();
        // A child's own subtree is searched before its next sibling: with children A (holding an
        // X) and X, the X under A is returned.
        if (object.name() == name) return &object;
        if (GameObject* deeper = object.FindChildByName(name)) return deeper;
    }
    return nullptr;
}

GameObject* GameObject::FindByPath(std::string_view path) const {
    Transform* found = transformPart.Find(path);
    return found ? &found->gameObject() : nullptr;
}

bool GameObject::SendMessage(std::string_view methodName, const MessageArg& arg) {
    if (!activeInHierarchy()) return false;
    bool taken = false;
    // Walks a copy of the list, so a component added by a receiver does not get this message.
    for (Component* c : components()) {
        if (c->dead) continue;
        const MessageTable* table = c->Messages();
        if (table && table->Call(*c, methodName, arg) == MessageTable::Result::Called) taken = true;
    }
    // The object's name is part of the text, so the same unknown method is logged again for an
    // object with another name.
    if (!taken) log::WarnOnce("no receiver for message '" + std::string(methodName) + "' on '" + objectName + "'");
    return taken;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return owner.Register(*this, std::move(component), true);
}

}  // namespace engine
