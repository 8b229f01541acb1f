#pragma once
// World: everything of one running game — its objects and scene, its clocks, random source, wall
// clock, application settings, layer table, pause and freeze state, folders, and the engine's
// services. Nothing is global: components reach their world through gameObject().world(), and each
// test makes a fresh World.
//
// The frame (Step), in order:
//   1. clocks advance (nothing at all happens while frozen);
//   2. services' OnFrameBegin (input snapshot, web polling);
//   3. fixed steps, as many as the accumulated scaled time allows, each: pending Starts,
//      FixedUpdate, pending Starts, services' OnFixedStep (physics and its contact hooks);
//   4. pending Starts, then Update;
//   5. due timed calls, then due routines;
//   6. services' OnAfterRoutines (animators, tweens, audio);
//   7. LateUpdate;
//   8. deferred destroys, then a queued scene load, then the phase lists brought up to date;
//   9. services' OnFrameEnd, then OnDraw.
// FixedUpdate, Update and LateUpdate run in execution order (Component::ExecutionOrder), then in
// the order components were added. Structural changes wait for step 8, so no phase walks a list
// that changes under it; components added during a phase join from the next phase on. A
// component that turns off during a phase is passed over if the phase has not reached it yet; one
// added earlier that turns on again ahead of the phase's position is reached in that phase. Each
// phase walks only the components that are on and have its hook (see PhaseList), so objects
// that are inactive, however many, cost a frame nothing.
//
// Time scale 0 stops fixed steps, timed calls, scaled routine waits and delayed destroys; Update,
// LateUpdate, unscaled waits and every service hook but OnFixedStep go on.

#include "engine/core/AppPaths.h"
#include "engine/core/ApplicationSettings.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TimedCallQueue.h"
#include "engine/core/WallClock.h"
#include "engine/core/WorldService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class World final {
public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---------------------------------------------------------------- objects
    // A new empty object, active, on layer Default, under `parent` (null: a root).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Deep-copies `original` with its children and components (each copied by its copy
    // constructor, see ComponentOf), names the copy "<name>(Clone)", and re-points every declared
    // Ref of the copy that pointed into the original's tree at the copy's counterpart; Refs to
    // anything outside stay. Under a parent the copy keeps the original's local position,
    // rotation and scale; without one it takes the original's world position and rotation.
    // Creation hooks run before this returns if the copy is active in the hierarchy.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Copies the component's object and returns the copy's counterpart of `component`.
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& Instantiate(const T& component, Transform* parent = nullptr);

    // Destroys the object and everything below it at the end of the frame (after LateUpdate), or
    // at the end of the first frame at least `delaySeconds` of scaled time later. Until then it
    // lives on; afterwards every Ref to it, its transform or its components reads null.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    // Destroys one component at the end of the frame.
    void Destroy(Component& component);
    // The object's root survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    std::vector<GameObject*> rootObjects() const;
    // Active objects only. "A/B/C": a root named A, its active child B, its active child C.
    // A name without '/': the first active object of that name anywhere, pre-order.
    GameObject* Find(std::string_view path) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::size_t objectCount() const { return objects.size(); }

    // While one lives, creation hooks (Awake, OnEnable) wait; when the last one ends they run for
    // everything made meanwhile, in tree order. A scene's builder runs inside one, so every
    // object of the scene exists before the first Awake. Content builders may use one too.
    class CreationBatch final {
    public:
        explicit CreationBatch(World& world);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& world;
    };

    // ---------------------------------------------------------------- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Queued to the end of the frame: every root object not kept by DontDestroyOnLoad is destroyed,
    // then the builder runs. The last load asked for in a frame wins. Unknown names are logged.
    void LoadScene(std::string_view name);
    // The same, with an operation to watch or await (it completes in the frame's end).
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Loads at once. For start-up and tests, never from inside a frame. False for an unknown name.
    bool LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return sceneName; }

    // ---------------------------------------------------------------- the frame
    // Runs one frame of `frameSeconds` real time (see the top of this file). The frame time is
    // capped at 0.1 s before scaling, so a stall does not flood one frame with fixed steps.
    void Step(double frameSeconds);
    const Time& time() const { return clock; }
    // Negative or not-a-number scales are logged and taken as 0.
    void SetTimeScale(float scale);
    // Runs the Start of every component waiting for it. The frame does so before each phase;
    // physics calls it (through ContactDispatch) before a contact hook.
    void RunPendingStarts();
    bool inFrame() const { return stepping; }
    // How many components the phase of `hook` holds: at the end of a frame, or after a change
    // outside one once the next frame ran, those on (active and enabled) that have the hook.
    std::size_t phaseListSize(PhaseHook hook) const { return PhaseListOf(hook).size(); }

    // Grows whenever any transform's pose or parent changes. Caches of world poses (the physics
    // shapes) compare it to know whether they are still current.
    std::uint64_t transformRevision() const { return transformRev; }
    // Grows whenever an object changes parent (a body's colliders are those below it).
    std::uint64_t hierarchyRevision() const { return hierarchyRev; }

    // ---------------------------------------------------------------- services
    template <class T, class... Args> T& AddService(Args&&... args);
    template <class T> T* GetService() const;

    // ---------------------------------------------------------------- application state
    ApplicationSettings& settings() { return appSettings; }
    Screen& screen() { return screenState; }
    AppPaths& paths() { return folders; }
    const AppPaths& paths() const { return folders; }
    LayerTable& layers() { return layerTable; }
    const LayerTable& layers() const { return layerTable; }
    Random& random() { return randomSource; }
    WallClock& wallClock() { return clockOnWall; }

    // Tells every active and enabled component (and each service) that the application went to
    // the background (true) or came back (false). The world keeps running frames either way; a
    // front end that stops calling Step while in the background may.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused; }
    // Raises pause(true), then stops everything: Step does nothing, no clock moves (the unscaled
    // one included), until Thaw, which raises pause(false). For overlays that take the screen.
    void Freeze();
    void Thaw();
    bool frozen() const { return isFrozen; }

    // Asks the front end to end the loop after this frame.
    void RequestQuit() { quitAsked = true; }
    bool quitRequested() const { return quitAsked; }
    // Work that must end before the process does (an upload in flight) holds the exit: after the
    // loop ends, the runner goes on stepping frames while any hold stands, for a bounded time.
    void HoldExit() { ++exitHolds; }
    void ReleaseExit() {
        if (exitHolds > 0) --exitHolds;
    }
    bool exitHeld() const { return exitHolds > 0; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct DelayedDestroy {
        Ref<GameObject> target;
        std::int64_t dueMicros = 0;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoadOperation> operation;
    };

    // objects (World_Objects.cpp)
    GameObject& NewObject(std::string name, Transform* parent);
    Component& Register(GameObject& owner, std::unique_ptr<Component> component, bool runHooks);
    GameObject& CopyTree(const GameObject& original, Transform* parent, std::unordered_map<const Object*, Object*>& map,
                         std::vector<Component*>& copies);
    void Reparent(Transform& transform, Transform* newParent, bool worldPositionStays);
    std::vector<Transform*>& RootTransforms() { return roots; }
    const std::vector<Transform*>& RootTransforms() const { return roots; }
    bool HooksDeferred() const { return batchDepth > 0; }
    static bool IsDying(const Component& c) { return c.dead; }
    void NoteTransformChanged() { ++transformRev; }
    void NoteHierarchyChanged() {
        ++hierarchyRev;
        ++transformRev;
    }
    // Brings hook state in line with activation: at once, or at the end of the creation batch.
    void HooksDue(GameObject& object);
    void HooksDue(Component& component);
    void SyncObject(GameObject& object);
    void SyncComponent(Component& component);
    void RunDeferredHooks();
    void DestroyObjectsNow(const std::vector<GameObject*>& targets);
    void DestroyComponentNow(Component& component);
    void ForgetComponents(const std::vector<Component*>& dying);
    void ApplyDeferredDestroys();
    // Phase lists: a component joins those of its hooks when it turns on, leaves when it turns
    // off or dies.
    PhaseList& PhaseListOf(PhaseHook hook) { return phaseLists[static_cast<std::size_t>(hook)]; }
    const PhaseList& PhaseListOf(PhaseHook hook) const { return phaseLists[static_cast<std::size_t>(hook)]; }
    void Enlist(Component& component);
    void NoteTurnedOff(const Component& component);
    void LearnHookAbsent(const Component& component, PhaseHook hook);

    // the frame (World_Frame.cpp)
    void AdvanceClocks(double frameSeconds);
    void RunFixedSteps();
    void RunPhase(PhaseHook hook);
    void DispatchPause(bool paused);
    template <class F> void ForEachService(F&& f);

    // scenes (World_Scenes.cpp)
    void ApplyPendingLoad();
    bool BuildScene(const std::string& name);

    Time clock;
    double scaledSeconds = 0.0;    // exact sums the tick clocks are rounded from, so that rounding
    double unscaledSeconds = 0.0;  // never accumulates from frame to frame
    float scaleSetting = 1.0f;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Transform*> roots;
    std::array<PhaseList, kPhaseHookCount> phaseLists{PhaseList(PhaseHook::FixedUpdate), PhaseList(PhaseHook::Update),
                                                      PhaseList(PhaseHook::LateUpdate),
                                                      PhaseList(PhaseHook::ApplicationPause)};
    // Per class, the PhaseBits of hooks it was seen not to override.
    std::unordered_map<std::type_index, std::uint8_t> absentHooks;
    std::vector<Component*> pendingStarts;
    std::vector<DelayedDestroy> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    TimedCallQueue calls{clock};
    RoutineRunner routines{clock};
    std::uint64_t nextInstanceId = 1;
    std::uint64_t nextAddedOrder = 1;
    std::uint64_t transformRev = 0;
    std::uint64_t hierarchyRev = 0;
    int batchDepth = 0;
    std::vector<Ref<GameObject>> deferredHooks;
    bool stepping = false;
    bool shuttingDown = false;

    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
    std::string sceneName;
    std::vector<PendingLoad> pendingLoads;

    ApplicationSettings appSettings;
    Screen screenState;
    AppPaths folders;
    LayerTable layerTable;
    Random randomSource;
    WallClock clockOnWall;
    bool appPaused = false;
    bool isFrozen = false;
    bool quitAsked = false;
    int exitHolds = 0;

    std::vector<std::unique_ptr<WorldService>> services;
    std::unordered_map<std::type_index, WorldService*> serviceIndex;
};

template <class T>
    requires std::is_base_of_v<Component, T>
T& World::Instantiate(const T& component, Transform* parent) {
    const GameObject& original = component.gameObject();
    GameObject& copy = Instantiate(original, parent);
    // The counterpart is the copy's component at the same index among those copied.
    const auto copies = copy.components();
    std::size_t index = 0;
    for (const Component* c : original.components()) {
        if (c == &component) break;
        if (!IsDying(*c)) ++index;
    }
    return index < copies.size() ? static_cast<T&>(*copies[index]) : *copy.GetComponent<T>();
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const Transform* root : roots) {
        if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* root : roots) {
        const auto found = root->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class F>
void World::ForEachService(F&& f) {
    // Indexed: a service may add another while it runs.
    for (std::size_t i = 0; i < services.size(); ++i) f(*services[i]);
}

template <class T, class... Args>
T& World::AddService(Args&&... args) {
    static_assert(std::is_base_of_v<WorldService, T>, "a service derives from engine::WorldService");
    if (T* existing = GetService<T>()) return *existing;
    std::unique_ptr<T> service;
    if constexpr (std::is_constructible_v<T, World&, Args...>) {
        service = std::make_unique<T>(*this, std::forward<Args>(args)...);
    } else {
        service = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *service;
    serviceIndex[std::type_index(typeid(T))] = &result;
    services.push_back(std::move(service));
    return result;
}

template <class T>
T* World::GetService() const {
    const auto it = serviceIndex.find(std::type_index(typeid(T)));
    return it == serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
