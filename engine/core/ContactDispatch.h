#pragma once
// How physics delivers contact hooks: to every component of `receiver` that is active and enabled,
// with any pending Start run first. An inactive receiver gets nothing. Physics calls these inside
// its fixed step.

namespace engine {

class Collider;
class Collision;
class Component;
class GameObject;

class ContactDispatch final {
public:
    static void TriggerEnter(GameObject& receiver, Collider& other);
    static void TriggerStay(GameObject& receiver, Collider& other);
    static void TriggerExit(GameObject& receiver, Collider& other);
    static void CollisionEnter(GameObject& receiver, const Collision& collision);
    static void CollisionExit(GameObject& receiver, const Collision& collision);

private:
    template <class F> static void Deliver(GameObject& receiver, F&& hook);
};

}  // namespace engine
