#pragma once
// GameObject: a named node of the scene tree with a Transform and components. Made by the world
// (World::CreateObject, World::Instantiate), destroyed by it (World::Destroy, end of frame).
//
// Active flags: `activeSelf` is the object's own switch; `activeInHierarchy` is true when it and
// every parent are on. Only objects active in the hierarchy get hooks, take part in contacts and
// queries, and can run routines.
//
// Searches below an object are depth-first, pre-order, and include inactive objects unless a
// parameter says otherwise.

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class World;

class GameObject final : public Object {
public:
    // Made by World only (the key is World's).
    class Key {
        friend class World;
        Key() = default;
    };
    GameObject(Key, World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    World& world() const { return owner; }
    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }

    Transform& transform() { return transformPart; }
    const Transform& transform() const { return transformPart; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable (and stops routines) for the objects below whose
    // activeInHierarchy changes.
    void SetActive(bool active);

    // --- layers (names kept by the world's LayerTable)
    int layer() const { return layerIndex; }
    const std::string& layerName() const;
    void SetLayer(int index);
    // Unknown names are added to the table.
    void SetLayer(std::string_view name);
    void SetLayerRecursively(std::string_view name);

    // --- components
    // Constructs a T on this object; Awake/OnEnable run at once if the object is active in the
    // hierarchy (and no scene is being built), otherwise at activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then the children pre-order; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T at and below this object, in tree order.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent.
    template <class T> T* GetComponentInParent() const;
    // The components in the order they were added (a destroyed one leaves at the end of the frame).
    std::vector<Component*> components() const;

    // --- searches
    // The first object named `name` below this one (not this one), inactive ones included.
    GameObject* FindChildByName(std::string_view name) const;
    // Transform::Find: a path of names, one step per level, inactive ones included.
    GameObject* FindByPath(std::string_view path) const;

    // Calls `methodName` on every component of this object whose message table lists it, enabled
    // or not (animation events and button bindings reach disabled scripts too). An inactive
    // object gets no messages. Returns whether any component took it; when none did, the
    // name is logged once.
    bool SendMessage(std::string_view methodName, const MessageArg& arg = {});

    bool dontDestroyOnLoad() const { return keepOnLoad; }

private:
    friend class World;
    friend class Transform;

    Component& Attach(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World& owner;
    std::string objectName;
    std::string objectTag = "Untagged";
    Transform transformPart{*this};
    std::vector<std::unique_ptr<Component>> componentList;
    bool activeFlag = true;
    bool keepOnLoad = false;
    bool destroyQueued = false;
    bool dead = false;
    int layerIndex = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : componentList) {
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : componentList) {
        if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : componentList) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            out.push_back(found);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transformPart.children) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transformPart; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

// Component's lookup templates, which need GameObject complete.
template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace engine
