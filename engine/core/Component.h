#pragma once
// Component: a piece of behaviour on a GameObject. A game class derives from
// engine::ComponentOf<Self> (which supplies Clone through Self's copy constructor) and overrides
// the hooks it needs.
//
// Hooks, and when the world calls them (see World.h for the frame):
//   Awake            once, when the object is first active in the hierarchy (inside AddComponent,
//                    Instantiate or SetActive(true) if it is active then, otherwise at activation);
//                    also when the component is disabled.
//   OnEnable         each time it becomes active and enabled; right after Awake the first time.
//   Start            once, before its first FixedUpdate, Update or contact hook, and only while
//                    active and enabled. A scene's creation hooks (Awake, OnEnable) all run before
//                    any of its Starts.
//   FixedUpdate      each fixed step (0.02 s of scaled time), while active, enabled and started.
//   Update           each frame, likewise.
//   LateUpdate       each frame after Update, timed calls and routines, likewise.
//   OnDisable        when it stops being active and enabled (object deactivated, component
//                    disabled, or destroyed while on); once per OnEnable.
//   OnDestroy        when destroyed (end of frame), if Awake ran.
//   OnTriggerEnter/Stay/Exit, OnCollisionEnter/Exit
//                    contacts, delivered by physics inside a fixed step to components that are
//                    active and enabled (Start first if pending).
//   OnApplicationPause(true/false)
//                    the application loses or regains the foreground, an overlay freezes the game,
//                    or a test says so; to every active and enabled component.
//
// Disabled (`SetEnabled(false)`): no FixedUpdate, Update, LateUpdate or contacts, no Start until
// enabled; its timed calls and routines go on (cancel them in OnDisable when that matters).
// Deactivating the object stops its routines; destroying the component ends its timed calls too.
//
// Naming: property-like getters keep the engine's camelCase names (gameObject(), transform(),
// enabled(), activeSelf()); operations are PascalCase.

#include "engine/core/MessageArg.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;   // engine/physics
class Collision;  // engine/physics
class GameObject;
class MessageTable;
class Transform;
class World;
struct Time;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Timed calls on scaled time, keyed by method (rules in TimedCallQueue.h). `method` must be a
    // member of this component's class or of one of its bases.
    template <class C> void Invoke(void (C::*method)(), float delaySeconds);
    template <class C> void InvokeRepeating(void (C::*method)(), float firstDelaySeconds, float periodSeconds);
    template <class C> void CancelInvoke(void (C::*method)());
    void CancelInvoke();
    template <class C> bool IsInvoking(void (C::*method)()) const;
    bool IsInvoking() const;

    // Routines (see Routine.h). Starting one on an inactive object is refused (logged), returning 0.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls the method listed under `name` in this component's message table. Returns false (and
    // logs the name once) when there is none or the argument does not fit.
    bool SendMessage(std::string_view methodName, const MessageArg& arg = {});
    // The class's by-name methods (see MessageTable.h); none by default.
    virtual const MessageTable* Messages() const { return nullptr; }

    // Lower runs earlier in each of FixedUpdate, Update and LateUpdate; equal orders run in the
    // order the components were added. Read once, when the component joins its object. The game's track stream declares a high order so that
    // it updates after every other component, and the camera a higher one still.
    virtual int ExecutionOrder() const { return 0; }

    // Declares the component's Ref fields for Instantiate (see RefVisitor.h). A class derived from
    // another component calls its base's DeclareRefs first.
    virtual void DeclareRefs(RefVisitor&) {}

    // A copy of this component, not yet on any object: its fields copied as its copy constructor
    // copies them. engine::ComponentOf provides it.
    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    Component() = default;
    // Copies the enabled flag only: the copy is a new component with its own life.
    Component(const Component& other) : Object(other), enabledFlag(other.enabledFlag) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class World;
    friend class GameObject;
    friend class ContactDispatch;
    friend class PhaseList;

    // The hooks the world calls on every component that takes part in a frame (or a pause). Their
    // defaults are private, so they run only when a class has no override: running one tells the
    // world that this class lacks the hook, and its components leave that hook's list (see
    // PhaseList). A class overrides them at any access level.
    virtual void FixedUpdate() { NoteDefaultHook(PhaseHook::FixedUpdate); }
    virtual void Update() { NoteDefaultHook(PhaseHook::Update); }
    virtual void LateUpdate() { NoteDefaultHook(PhaseHook::LateUpdate); }
    virtual void OnApplicationPause(bool) { NoteDefaultHook(PhaseHook::ApplicationPause); }
    void NoteDefaultHook(PhaseHook hook);

    void ScheduleCall(const MethodKey& key, std::function<void()> call, float delaySeconds, float periodSeconds);
    void CancelCalls(const MethodKey& key);
    bool HasCalls(const MethodKey& key) const;
    template <class C> C* SelfAs(void (C::*)()) const;
    void WarnNotOwnMethod() const;

    GameObject* owner = nullptr;
    bool enabledFlag = true;
    // Where the component is in its life; World keeps these in step with the object's state.
    bool awoken = false;
    bool on = false;        // OnEnable ran and OnDisable has not since
    bool started = false;
    bool destroyQueued = false;
    bool dead = false;      // being destroyed: no more hooks or calls
    std::uint64_t addedOrder = 0;
    int executionOrder = 0;   // ExecutionOrder(), read once when it joins the world
    std::uint8_t hooks = 0;   // PhaseBits of the hooks it may have (until a default is seen to run)
    std::uint8_t listed = 0;  // PhaseBits of the phase lists holding it
};

template <class C>
C* Component::SelfAs(void (C::*)()) const {
    // dynamic_cast: the method may belong to a base that is not itself a component (an interface).
    C* self = dynamic_cast<C*>(const_cast<Component*>(this));
    if (!self) WarnNotOwnMethod();
    return self;
}

template <class C>
void Component::Invoke(void (C::*method)(), float delaySeconds) {
    InvokeRepeating(method, delaySeconds, 0.0f);
}

template <class C>
void Component::InvokeRepeating(void (C::*method)(), float firstDelaySeconds, float periodSeconds) {
    C* self = SelfAs(method);
    if (!self) return;
    ScheduleCall(MethodKey::Of(method), [self, method] { (self->*method)(); }, firstDelaySeconds, periodSeconds);
}

template <class C>
void Component::CancelInvoke(void (C::*method)()) {
    CancelCalls(MethodKey::Of(method));
}

template <class C>
bool Component::IsInvoking(void (C::*method)()) const {
    return HasCalls(MethodKey::Of(method));
}

}  // namespace engine

// The lookup templates above need GameObject; they are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
