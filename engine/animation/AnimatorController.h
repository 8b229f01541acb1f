#pragma once
// An animator's controller: shared, read-only data of states and the transitions between them
// (see AnimationLoader for the JSON form; tests build them in code).
//
// A state plays one clip (or none) at a speed factor. A transition goes from one state, or from
// any state, to another when all its conditions hold: a trigger that is set (and is then used up),
// bools with given values, and an exit time (the state's normalised time has reached it; 1 is the
// clip's end). A transition with no condition at all is refused. Transitions are instant: the new
// state starts at time 0 with no blending. Triggers and bools named by transitions are parameters
// of the controller; bools start false unless declared otherwise.
//
// One layer: the animator's layer arguments take 0 (or -1, "the first layer").

#include "engine/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController final {
public:
    static constexpr int kAnyState = -2;
    static constexpr int kNoState = -1;

    struct State final {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // null: a state that plays nothing
        float speed = 1.0f;
    };
    struct BoolCondition final {
        std::string name{};
        bool value = true;
    };
    struct Conditions final {
        std::string trigger{};  // empty: none
        std::vector<BoolCondition> bools{};
        std::optional<float> exitTime{};  // normalised time
    };
    struct Transition final {
        int from = kAnyState;
        int to = kNoState;
        Conditions conditions;
    };

    explicit AnimatorController(std::string name = {}) : controllerName(std::move(name)) {}

    const std::string& name() const { return controllerName; }

    // The first state added is the entry state until SetEntryState names another. A second state
    // of the same name is refused (logged); returns its index or kNoState.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // `from` is a state's name or "Any". Unknown states and condition-less transitions are logged
    // and refused. Any-state transitions are tried before those of the current state, each list in
    // the order added; an any-state transition may enter the state already playing (it restarts).
    bool AddTransition(std::string_view from, std::string_view to, Conditions conditions);
    bool SetEntryState(std::string_view name);
    void DeclareBool(std::string name, bool initialValue);

    int FindState(std::string_view name) const;
    const State& state(int index) const { return states[static_cast<std::size_t>(index)]; }
    int stateCount() const { return static_cast<int>(states.size()); }
    int entryState() const { return entry; }
    const std::vector<Transition>& transitions() const { return transitionList; }
    // Every trigger a transition names.
    bool HasTrigger(std::string_view name) const;
    // Every bool a transition names or DeclareBool declared, with its initial value.
    const std::map<std::string, bool, std::less<>>& bools() const { return boolDefaults; }

private:
    std::string controllerName;
    std::vector<State> states;
    std::vector<Transition> transitionList;
    std::vector<std::string> triggerNames;
    std::map<std::string, bool, std::less<>> boolDefaults;
    int entry = kNoState;
};

}  // namespace engine
