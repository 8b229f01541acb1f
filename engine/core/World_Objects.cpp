// World: making, copying, re-parenting, activating and destroying objects.
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

// Re-points the Refs of copied components that point into the copied tree.
class RemapVisitor final : public RefVisitor {
public:
    // The map is held by reference, so it must outlive the visitor; Instantiate keeps both on its
    // stack.
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map(map) {}
    void Visit(RefBase& ref) override {
        // A Ref that is null, or whose target lies outside the copied tree, keeps its value. A
        // copy's Ref to its own child moves to the copied child, while one to a shared manager
        // still points to that manager.
        const Object* target = ref.TargetObject();
        if (!target) return;
        if (const auto it = map.find(target); it != map.end()) ref.Retarget(it->second);
    }

private:
    const std::unordered_map<const Object*, Object*>& map;
};

// Parents come before their children in the output. DestroyObjectsNow relies on this when it walks
// the list backwards to free children first.
void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectPreOrder(t.GetChild(i)->gameObject(), out);
}

}  // namespace

GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& object = NewObject(std::move(name), parent);
    // No components yet, so no hooks; a batch still notes it, to reach what is added later.
    if (HooksDeferred()) deferredHooks.emplace_back(object);
    return object;
}

// Makes and links a bare object without noting it for hooks. CreateObject and Instantiate do that
// themselves, so CopyTree can build a whole tree silently.
GameObject& World::NewObject(std::string name, Transform* parent) {
    auto created = std::make_unique<GameObject>(GameObject::Key(), *this, std::move(name));
    GameObject& object = *created;
    object.id = nextInstanceId++;
    object.transformPart.id = nextInstanceId++;
    // The object lives on the heap and only its owning pointer moves, so the reference taken above
    // stays valid. The key is the object's own address, which is how DestroyObjectsNow finds the
    // entry to erase.
    objects.emplace(&object, std::move(created));
    if (parent) {
        assert(&parent->gameObject().world() == this);
        // The parent link and the sibling list change together: a transform is listed in its
        // parent's children, or in roots when it has no parent.
        object.transformPart.parentTransform = parent;
        parent->children.push_back(&object.transformPart);
    } else {
        roots.push_back(&object.transformPart);
    }
    return object;
}

// Takes ownership and fills in every identity field before a hook can run. The list holds
// pointers, so the returned reference survives later growth of the list.
Component& World::Register(GameObject& owner, std::unique_ptr<Component> component, bool runHooks) {
    Component& c = *component;
    c.owner = &owner;
    c.id = nextInstanceId++;
    c.addedOrder = nextAddedOrder++;
    c.executionOrder = c.ExecutionOrder();
    // Looked up by the component's most derived type. If LearnHookAbsent has noted that a type
    // lacks Update and LateUpdate, a new component of that type is enlisted for FixedUpdate alone.
    const auto absent = absentHooks.find(std::type_index(typeid(c)));
    c.hooks = absent == absentHooks.end() ? kAllPhaseBits : static_cast<std::uint8_t>(kAllPhaseBits & ~absent->second);
    owner.componentList.push_back(std::move(component));
    if (auto* link = dynamic_cast<TransformLink*>(&c)) owner.transformPart.BindLink(*link, runHooks);
    if (runHooks) HooksDue(c);
    return c;
}

// Copies the tree depth first without running hooks. The map gets an original-to-copy entry for
// each object, transform and live component; the copies' Refs still point at the originals until
// Instantiate re-points them.
GameObject& World::CopyTree(const GameObject& original, Transform* parent,
                            std::unordered_map<const Object*, Object*>& map, std::vector<Component*>& copies) {
    GameObject& copy = NewObject(original.name(), parent);
    copy.activeFlag = original.activeFlag;
    copy.layerIndex = original.layerIndex;
    copy.objectTag = original.objectTag;
    copy.transformPart.localPos = original.transformPart.localPos;
    copy.transformPart.localRot = original.transformPart.localRot;
    copy.transformPart.localScl = original.transformPart.localScl;
    map[&original] = &copy;
    map[&original.transformPart] = &copy.transformPart;
    for (const auto& component : original.componentList) {
        if (component->dead) continue;
        // Hooks are held back (false) because the clone's Refs still lead into the original tree.
        // The caller has to note the copied root so that they run later.
        Component& cloned = Register(copy, component->Clone(), false);
        map[component.get()] = &cloned;
        copies.push_back(&cloned);
    }
    for (const Transform* child : original.transformPart.children) {
        if (!child->gameObject().dead) CopyTree(child->gameObject(), &copy.transformPart, map, copies);
    }
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<Component*> copies;
    GameObject* made = nullptr;
    {
        // Every copy's Refs are re-pointed before any of its creation hooks runs.
        const CreationBatch batch(*this);
        GameObject& copy = CopyTree(original, parent, map, copies);
        // Noting the root is enough, since SyncObject descends to the children.
        deferredHooks.emplace_back(copy);
        copy.objectName = original.name() + "(Clone)";
        // Without a parent, local and world pose are the same, so the copy takes the original's
        // world position and rotation. With a parent, the copied local pose stands, now relative
        // to that parent.
        if (!parent) {
            copy.transformPart.SetLocalPosition(original.transform().position());
            copy.transformPart.localRot = original.transform().rotation();
        }
        // This has to wait for the whole tree: a component on the root may refer to the last
        // child, which enters the map only at the end of CopyTree.
        RemapVisitor remap(map);
        for (Component* c : copies) c->DeclareRefs(remap);
        made = &copy;
    }
    return *made;
}

GameObject& World::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    GameObject* made = nullptr;
    {
        // Placed before its hooks run, so Awake sees where it is.
        const CreationBatch batch(*this);
        // The inner call opens and closes a batch of its own, but this outer one is still open, so
        // the hooks wait until the pose is set. Position and rotation are in world space, even
        // with a parent.
        made = &Instantiate(original, parent);
        made->transform().SetPosition(position);
        made->transform().SetRotation(rotation);
    }
    return *made;
}

// Only queues: the object stays alive and keeps getting its hooks until ApplyDeferredDestroys runs
// late in the frame. The delay counts on the scaled clock, so it stands still at time scale 0.
// Asked at 2,000,000 us with 0.5 s, it falls due at 2,500,000 us. A negative or NaN delay counts
// as 0.
void World::Destroy(GameObject& object, float delaySeconds) {
    if (object.dead) return;
    const double delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : 0.0;
    destroyQueue.push_back({Ref<GameObject>(object), clock.timeMicros + std::llround(delay * Time::kMicrosPerSecond)});
}

void World::Destroy(Component& component) {
    // The flag makes a second request for the same component a no-op while the first is still
    // queued.
    if (component.dead || component.destroyQueued) return;
    component.destroyQueued = true;
    componentDestroyQueue.emplace_back(component);
}

// The flag goes on the root because BuildScene looks only at roots; marking a child therefore
// keeps its whole tree.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().keepOnLoad = true; }

// Returns a copy, so the caller may create, destroy or re-parent objects while walking it.
std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (Transform* root : roots) out.push_back(&root->gameObject());
    return out;
}

namespace {
// Depth first, not testing the starting object itself. An inactive object hides everything beneath
// it, even children whose own flag is active.
GameObject* FindActiveByName(const Transform& at, std::string_view name) {
    for (int i = 0; i < at.childCount(); ++i) {
        Transform* child = at.GetChild(i);
        GameObject& object = child->gameObject();
        if (!object.activeSelf()) continue;
        if (object.name() == name) return &object;
        if (GameObject* deeper = FindActiveByName(*child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

// A bare name such as "Arm" is searched for at any depth; a path such as "Robot/Arm" is followed
// step by step from a root. Inactive objects are passed over in both cases.
GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    // With no slash the count is npos, so this takes the whole path.
    const std::string_view first = path.substr(0, slash);
    for (Transform* root : roots) {
        GameObject& object = root->gameObject();
        if (!object.activeSelf()) continue;
        if (slash == std::string_view::npos) {
            if (object.name() == first) return &object;
            if (GameObject* deeper = FindActiveByName(*root, first)) return deeper;
            continue;
        }
        if (object.name() != first) continue;
        // Each further step among active direct children.
        Transform* current = root;
        // For "A/B/C" the root A leaves "B/C"; the loop then matches B with "C" left, then C with
        // nothing left. A failed step sets current to null, which ends the walk, and the next root
        // of the same name is tried.
        std::string_view rest = path.substr(slash + 1);
        while (current && !rest.empty()) {
            const auto next = rest.find('/');
            const std::string_view step = rest.substr(0, next);
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
            Transform* match = nullptr;
            for (Transform* child : current->children) {
                if (child->gameObject().activeSelf() && child->gameObject().name() == step) {
                    match = child;
                    break;
                }
            }
            current = match;
        }
        if (current) return &current->gameObject();
    }
    return nullptr;
}

void World::Reparent(Transform& transform, Transform* newParent, bool worldPositionStays) {
    if (newParent == transform.parentTransform) return;
    // A cycle would leave the upward walks over parents, as in RunDeferredHooks, without an end.
    if (newParent && newParent->IsChildOf(transform)) {
        log::Error("'{}' cannot be parented under itself or its own child '{}'", transform.gameObject().name(),
                   newParent->gameObject().name());
        return;
    }
    GameObject& object = transform.gameObject();
    // Activity and world pose both depend on the ancestors, so they are read before the links
    // change.
    const bool wasActive = object.activeInHierarchy();
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    const glm::vec3 scale = transform.lossyScale();

    NoteHierarchyChanged();
    // Chosen through the old parent, so this must come before parentTransform is overwritten.
    auto& oldSiblings = transform.parentTransform ? transform.parentTransform->children : roots;
    std::erase(oldSiblings, &transform);
    transform.parentTransform = newParent;
    (newParent ? newParent->children : roots).push_back(&transform);

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // World scale is divided by the new parent's, axis by axis: a world scale of 6 under a
        // parent of 2 becomes a local 3. An axis where the parent's scale is 0 takes the world
        // scale as it is, avoiding a division by zero.
        transform.localScl = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
    }
    // Hooks are due only if the move changed the effective state, for example when an active
    // object goes under an inactive parent.
    if (wasActive != object.activeInHierarchy()) HooksDue(object);
}

void World::HooksDue(GameObject& object) {
    if (object.dead) return;
    if (HooksDeferred()) {
        deferredHooks.emplace_back(object);
    } else {
        SyncObject(object);
    }
}

void World::HooksDue(Component& component) {
    if (component.dead) return;
    if (HooksDeferred()) {
        // A batch notes the owner rather than the component. The later sync visits all its
        // components, and those already in the right state get no hook.
        deferredHooks.emplace_back(component.gameObject());
    } else {
        SyncComponent(component);
    }
}

// Brings one component in line with its flags, and may be called at any time since it acts only on
// a difference. Awake runs once, when the object is first active in the hierarchy, even if the
// component is disabled; OnEnable and OnDisable follow each change of the combined state.
void World::SyncComponent(Component& c) {
    if (c.dead) return;
    GameObject& object = *c.owner;
    if (object.activeInHierarchy() && !c.awoken) {
        // Set before the call, so a sync triggered from within Awake does not run it again.
        c.awoken = true;
        c.Awake();
    }
    // Awake may have switched things; read the state again.
    const bool shouldBeOn = !c.dead && c.enabledFlag && object.activeInHierarchy();
    if (shouldBeOn == c.on) return;
    c.on = shouldBeOn;
    if (shouldBeOn) {
        Enlist(c);
        // Start itself waits for RunPendingStarts. Switching off and on before then queues the
        // component twice, but the started flag lets Start run only once.
        if (!c.started) pendingStarts.push_back(&c);
        c.OnEnable();
    } else {
        NoteTurnedOff(c);
        c.OnDisable();
    }
}

void World::Enlist(Component& c) {
    for (int h = 0; h < kPhaseHookCount; ++h) {
        const auto hook = static_cast<PhaseHook>(h);
        if ((c.hooks & PhaseBit(hook)) != 0) PhaseListOf(hook).Add(c);
    }
}

// Callers clear the on flag first. The list is only told that it holds a stale entry, and RunPhase
// skips the component from then on because of that flag.
void World::NoteTurnedOff(const Component& c) {
    for (int h = 0; h < kPhaseHookCount; ++h) {
        const auto hook = static_cast<PhaseHook>(h);
        if ((c.listed & PhaseBit(hook)) != 0) PhaseListOf(hook).NoteStale();
    }
}

void World::LearnHookAbsent(const Component& c, PhaseHook hook) {
    absentHooks[std::type_index(typeid(c))] |= PhaseBit(hook);
    PhaseListOf(hook).NoteStale();
}

void World::SyncObject(GameObject& object) {
    if (object.dead) return;
    // Indexed: a hook may add components to this object.
    for (std::size_t i = 0; i < object.componentList.size(); ++i) SyncComponent(*object.componentList[i]);
    // Routines stop when the object is inactive; disabling just the component leaves them running.
    if (!object.activeInHierarchy()) {
        for (const auto& c : object.componentList) routines.StopAll(*c);
    }
    // A copy: a hook may re-parent children.
    const std::vector<Transform*> children = object.transformPart.children;
    for (Transform* child : children) SyncObject(child->gameObject());
}

void World::RunDeferredHooks() {
    // Hooks may start another batch's worth of changes; each round takes what is noted so far.
    while (!deferredHooks.empty()) {
        std::vector<Ref<GameObject>> noted;
        // Swapped out so that hooks can note further objects without disturbing this walk; those
        // form the next round.
        noted.swap(deferredHooks);
        std::unordered_set<const GameObject*> set;
        for (const auto& ref : noted) {
            if (ref) set.insert(ref.Get());
        }
        for (const auto& ref : noted) {
            GameObject* object = ref.Get();
            if (!object || !set.count(object)) continue;
            // One pass from the top-most noted object covers the ones below it.
            bool coveredByAncestor = false;
            for (const Transform* t = object->transform().parent(); t && !coveredByAncestor; t = t->parent()) {
                coveredByAncestor = set.count(&t->gameObject()) > 0;
            }
            if (coveredByAncestor) continue;
            // Removing it drops repeated notes. With child B and parent A noted as B, A, A, B is
            // skipped as covered, the first A syncs both, and the second A is no longer in the
            // set.
            set.erase(object);
            SyncObject(*object);
        }
    }
}

// The dead flag must already be set, as the lists are filtered by it, and the memory must not be
// freed yet, as they hold plain pointers. Running after the last hooks also cancels calls and
// routines those hooks started.
void World::ForgetComponents(const std::vector<Component*>& dying) {
    if (dying.empty()) return;
    for (PhaseList& list : phaseLists) list.ForgetDead();
    std::erase_if(pendingStarts, [](const Component* c) { return c->dead; });
    for (Component* c : dying) {
        calls.CancelAll(*c);
        routines.StopAll(*c);
    }
}

void World::DestroyObjectsNow(const std::vector<GameObject*>& targets) {
    std::vector<GameObject*> tops;
    std::vector<GameObject*> dying;
    for (GameObject* target : targets) {
        if (target->dead) continue;  // already inside another target's subtree
        tops.push_back(target);
        const std::size_t from = dying.size();
        CollectPreOrder(*target, dying);
        for (std::size_t i = from; i < dying.size(); ++i) dying[i]->dead = true;
    }
    if (dying.empty()) return;
    std::vector<Component*> dyingComponents;
    for (GameObject* object : dying) {
        for (const auto& c : object->componentList) {
            // Flags are set before the first hook runs, so a hook that switches a dying component
            // on or off has no effect: HooksDue and SyncComponent return at once.
            c->dead = true;
            dyingComponents.push_back(c.get());
        }
    }
    // All OnDisable hooks run before the first OnDestroy, and nothing is freed until both passes
    // end, so hooks can still reach their dying neighbours.
    for (Component* c : dyingComponents) {
        if (c->on) {
            c->on = false;
            NoteTurnedOff(*c);
            c->OnDisable();
        }
    }
    for (Component* c : dyingComponents) {
        // A component that never woke, because its object was never active, gets no OnDestroy.
        if (c->awoken) c->OnDestroy();
    }
    ForgetComponents(dyingComponents);
    for (GameObject* top : tops) {
        Transform& t = top->transformPart;
        // Only the tops need unlinking from what lives on; links inside a dying tree go with it.
        std::erase(t.parentTransform ? t.parentTransform->children : roots, &t);
        t.parentTransform = nullptr;
    }
    // Children before parents, so no object outlives the one that holds it in its child list.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) objects.erase(*it);
}

void World::DestroyComponentNow(Component& c) {
    if (c.dead) return;
    c.dead = true;
    if (c.on) {
        c.on = false;
        NoteTurnedOff(c);
        c.OnDisable();
    }
    if (c.awoken) c.OnDestroy();
    ForgetComponents({&c});
    // The transform must let go of the link before the component is freed just below.
    if (auto* link = dynamic_cast<TransformLink*>(&c)) c.owner->transformPart.ReleaseLink(*link);
    auto& list = c.owner->componentList;
    std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::ApplyDeferredDestroys() {
    // Hooks of what is destroyed may destroy more; a few rounds settle any sane chain.
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> due;
        std::vector<DelayedDestroy> later;
        std::vector<DelayedDestroy> queue;
        queue.swap(destroyQueue);
        for (auto& entry : queue) {
            GameObject* target = entry.target.Get();
            if (!target || target->dead) continue;
            if (entry.dueMicros <= clock.timeMicros) {
                due.push_back(target);
            } else {
                later.push_back(std::move(entry));
            }
        }
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue);
        // Objects go first. A queued component that belonged to one of them is gone by the next
        // loop, where its Ref yields null.
        DestroyObjectsNow(due);
        for (auto& ref : components) {
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        }
        // Entries not yet due go back ahead of what hooks queued meanwhile, keeping the order of
        // asking.
        destroyQueue.insert(destroyQueue.begin(), later.begin(), later.end());
        // A Destroy without delay from an OnDestroy hook is due at the current clock time, so it
        // counts here and gets another round in the same frame.
        const bool moreDue = std::any_of(destroyQueue.begin(), destroyQueue.end(), [this](const DelayedDestroy& d) {
            return d.dueMicros <= clock.timeMicros && d.target;
        });
        // Delayed entries may remain. Whatever is still due after the sixteenth round also stays
        // queued, for the next frame.
        if (!moreDue && componentDestroyQueue.empty()) return;
    }
}

}  // namespace engine
