/*
 * Builds the data an animator reads: states addressed by index, transitions as pairs of indices,
 * and the parameters their conditions name. AddTransition resolves names at once, so both states
 * must be added before it is called. States are never removed or reordered, which keeps stored
 * indices valid. A refused call is logged and changes nothing.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    if (FindState(name) != kNoState) {
        log::Warn("animator controller '{}': a second state '{}' is ignored", controllerName, name);
        return kNoState;
    }
    states.push_back({std::move(name), std::move(clip), speed});
    const int index = static_cast<int>(states.size()) - 1;
    if (entry == kNoState) entry = index;
    return index;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to, Conditions conditions) {
    // "Any" is reserved as a source: a state of that name can be a target, but its own transitions
    // cannot be told from any-state ones.
    const int fromIndex = from == "Any" ? kAnyState : FindState(from);
    const int toIndex = FindState(to);
    if ((fromIndex == kNoState && from != "Any") || toIndex == kNoState) {
        log::Warn("animator controller '{}': transition {} -> {} names an unknown state; ignored", controllerName, from, to);
        return false;
    }
    // With nothing to test, Holds would be true on every update and the source state would be left
    // at once.
    if (conditions.trigger.empty() && conditions.bools.empty() && !conditions.exitTime) {
        log::Warn("animator controller '{}': transition {} -> {} has no condition; ignored", controllerName, from, to);
        return false;
    }
    if (!conditions.trigger.empty() && !HasTrigger(conditions.trigger)) triggerNames.push_back(conditions.trigger);
    // try_emplace keeps a value that DeclareBool set earlier, while DeclareBool overwrites, so the
    // two may come in either order.
    for (const BoolCondition& b : conditions.bools) boolDefaults.try_emplace(b.name, false);
    transitionList.push_back({fromIndex, toIndex, std::move(conditions)});
    return true;
}

bool AnimatorController::SetEntryState(std::string_view name) {
    const int index = FindState(name);
    if (index == kNoState) {
        log::Warn("animator controller '{}': entry state '{}' does not exist", controllerName, name);
        return false;
    }
    entry = index;
    return true;
}

void AnimatorController::DeclareBool(std::string name, bool initialValue) { boolDefaults[std::move(name)] = initialValue; }

int AnimatorController::FindState(std::string_view name) const {
    const auto it = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
    return it == states.end() ? kNoState : static_cast<int>(it - states.begin());
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(triggerNames.begin(), triggerNames.end(), name) != triggerNames.end();
}

}  // namespace engine
