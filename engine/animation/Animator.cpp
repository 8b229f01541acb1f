/*
 * Steps one object through the states of a shared controller, while the play position, set
 * triggers and bool values belong to each animator. AdvanceAnimation is the per-frame path:
 * TakeTransition may change the state, then the clock moves stateTime and the clip's keys and
 * events are applied for the stretch of time crossed. Every entry into a state goes through Enter,
 * whose entry count lets FireEvents notice that a message moved the animator. Enabling resets all
 * of this and registers with AnimationSystem; disabling unregisters.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// currentStateName returns a reference, so the "no state" answer must be an object that outlives
// the call.
const std::string kNoStateName;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : ctrl(std::move(controller)) { ResetToEntry(); }

// The reset must follow the swap: `current` is an index into the controller's own states and means
// nothing in another one.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ctrl = std::move(controller);
    ResetToEntry();
}

// Bools are copied from the controller, so SetBool changes this animator alone. A controller
// without states leaves `current` at kNoState, and AdvanceAnimation then does nothing.
void Animator::ResetToEntry() {
    triggers.clear();
    boolValues = ctrl ? ctrl->bools() : std::map<std::string, bool, std::less<>>{};
    current = AnimatorController::kNoState;
    if (ctrl && ctrl->entryState() != AnimatorController::kNoState) Enter(ctrl->entryState(), 0.0);
}

void Animator::Enter(int state, double seconds) {
    current = state;
    stateTime = std::max(seconds, 0.0);
    // An event at exactly the start time, such as one at 0 s, would otherwise be missed, because
    // an ordinary step leaves out its starting point.
    eventsFromTime = true;
    // Counted even when the same state is entered again, so a restart also stops the events of the
    // earlier round.
    ++entries;
}

void Animator::SetTrigger(std::string_view name) {
    if (!ctrl || !ctrl->HasTrigger(name)) {
        log::WarnOnce("animator of '" + gameObject().name() + "' has no trigger '" + std::string(name) + "'");
        return;
    }
    // A set, so setting a trigger twice before it is used still allows one transition only.
    triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    const auto it = triggers.find(name);
    if (it != triggers.end()) triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers.find(name) != triggers.end(); }

void Animator::SetBool(std::string_view name, bool value) {
    const auto it = boolValues.find(name);
    if (it == boolValues.end()) {
        log::WarnOnce("animator of '" + gameObject().name() + "' has no bool '" + std::string(name) + "'");
        return;
    }
    it->second = value;
}

// An unknown name reads false without a log line, unlike SetBool.
bool Animator::GetBool(std::string_view name) const {
    const auto it = boolValues.find(name);
    return it != boolValues.end() && it->second;
}

bool Animator::LayerOk(int layer) const {
    if (layer == 0 || layer == -1) return true;
    log::WarnOnce("animator of '" + gameObject().name() + "' has one layer; layer " + std::to_string(layer) + " asked for");
    return false;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!LayerOk(layer)) return;
    const int index = ctrl ? ctrl->FindState(state) : AnimatorController::kNoState;
    if (index == AnimatorController::kNoState) {
        log::WarnOnce("animator of '" + gameObject().name() + "' has no state '" + std::string(state) + "'");
        return;
    }
    if (!normalizedTime) {
        if (index != current) Enter(index, 0.0);
        return;
    }
    const auto& clip = ctrl->state(index).clip;
    // A normalised time of 0.5 in a 2 s clip starts at 1 s. Events before that point do not fire,
    // one exactly on it does, and a negative time is raised to 0 by Enter.
    Enter(index, clip ? static_cast<double>(*normalizedTime) * clip->length() : 0.0);
}

const std::string& Animator::currentStateName(int layer) const {
    if (!LayerOk(layer) || !ctrl || current == AnimatorController::kNoState) return kNoStateName;
    return ctrl->state(current).name;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    return ctrl && current != AnimatorController::kNoState && currentStateName(layer) == name;
}

float Animator::currentClipLength(int layer) const {
    if (!LayerOk(layer) || !ctrl || current == AnimatorController::kNoState) return 0.0f;
    const auto& clip = ctrl->state(current).clip;
    return clip ? clip->length() : 0.0f;
}

float Animator::normalizedTime(int layer) const {
    const float length = currentClipLength(layer);
    // Play of 3 s in a 2 s clip gives 1.5. The length test also keeps a zero-length clip from
    // dividing by zero.
    return length > 0.0f ? static_cast<float>(stateTime / length) : 0.0f;
}

bool Animator::Holds(const AnimatorController::Conditions& conditions) const {
    if (!conditions.trigger.empty() && !IsTriggerSet(conditions.trigger)) return false;
    for (const auto& b : conditions.bools) {
        if (GetBool(b.name) != b.value) return false;
    }
    if (conditions.exitTime) {
        // A state without a clip has nothing to wait for: its exit time has come.
        const float length = currentClipLength();
        // The margin absorbs rounding in summed frame times: with exit time 1 and a 2 s clip,
        // 1.999999 s gives 0.9999995, which is not below 0.999999 and so counts as reached.
        if (length > 0.0f && stateTime / length < static_cast<double>(*conditions.exitTime) - 1e-6) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    const auto& list = ctrl->transitions();
    const auto take = [&](const AnimatorController::Transition& t) {
        // When an event fired here hides the object or enters another state, the transition is
        // dropped and its trigger stays set.
        if (!FireEventsBeforeExit(t.conditions)) return;
        if (!t.conditions.trigger.empty()) triggers.erase(t.conditions.trigger);
        // Play time beyond the exit time is not carried over into the new state.
        Enter(t.to, 0.0);
    };
    for (const auto& t : list) {
        if (t.from == AnimatorController::kAnyState && Holds(t.conditions)) return take(t);
    }
    for (const auto& t : list) {
        if (t.from == current && Holds(t.conditions)) return take(t);
    }
}

void Animator::AdvanceAnimation() {
    if (!isActiveAndEnabled() || !ctrl || current == AnimatorController::kNoState) return;
    TakeTransition();  // may fire the events left before an exit, which may hide or change it
    if (!isActiveAndEnabled() || !ctrl || current == AnimatorController::kNoState) return;
    // Held here: an event may change the controller.
    const std::shared_ptr<const AnimatorController> held = ctrl;
    const AnimatorController::State& state = held->state(current);
    const float clock = mode == AnimatorUpdateMode::Unscaled ? time().unscaledDeltaTime : time().deltaTime;
    const double from = stateTime;
    // A negative product counts as 0, so a negative speed holds the state still instead of playing
    // it backwards. A 0.02 s frame at speed 2 in a state of speed 0.5 adds 0.02 s.
    const double to = from + static_cast<double>(std::max(clock * speedFactor * state.speed, 0.0f));
    const bool includeFrom = eventsFromTime;
    // Stored before any event fires: a handler that calls Play sets both fields itself, and
    // writing them later would overwrite its start time.
    stateTime = to;
    eventsFromTime = false;
    if (!state.clip) return;
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    const auto events = clip->EventsCrossed(from, to, includeFrom, clip->wrapMode());
    // Taken before the keys are written and the messages sent, so an entry caused by either is
    // noticed.
    const std::uint64_t entered = entries;
    const float localTime = clip->LocalTime(to, clip->wrapMode());
    clip->ApplyValueKeys(gameObject(), localTime);
    // Active flags come last because FireEvents stops on an inactive object: a flag hiding it at
    // the clip's end would swallow an event at that same moment. They are skipped once the
    // animator has moved on, as they belong to the state it left.
    if (FireEvents(events, entered)) clip->ApplyActiveKeys(gameObject(), localTime);
}

bool Animator::FireEventsBeforeExit(const AnimatorController::Conditions& conditions) {
    // The exit time is met within a hair of it, so float steps that stop just short of a clip's
    // end would leave the state without the events placed at that end.
    if (!conditions.exitTime) return true;
    const auto& clip = ctrl->state(current).clip;
    if (!clip) return true;
    const double exitAt = static_cast<double>(*conditions.exitTime) * clip->length();
    // Time already at or past the exit means earlier advances have fired these events.
    if (exitAt <= stateTime) return true;
    const auto events = clip->EventsCrossed(stateTime, exitAt, eventsFromTime, clip->wrapMode());
    // Moved up to the exit before firing, so the same events do not fire again if the transition
    // is dropped and the state goes on.
    stateTime = exitAt;
    eventsFromTime = false;
    return FireEvents(events, entries);
}

bool Animator::FireEvents(const std::vector<const AnimationEvent*>& events, std::uint64_t entered) {
    for (const AnimationEvent* e : events) {
        // Stop when an event hid the object or moved the animator to another state.
        if (!gameObject().activeInHierarchy() || entries != entered) return false;
        gameObject().SendMessage(e->function, e->argument);
    }
    // Checked once more because the loop tests before each message and would miss what the last
    // one did.
    return gameObject().activeInHierarchy() && entries == entered;
}

void Animator::OnEnable() {
    ResetToEntry();
    world().AddService<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // GetService rather than AddService: disabling has no need to create the system, and there may
    // be none.
    if (auto* system = world().GetService<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace engine
