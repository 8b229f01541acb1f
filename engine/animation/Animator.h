#pragma once
// The animator: plays the states of a controller (AnimatorController) on its object.
//
//     auto& animator = dialog.AddComponent<engine::Animator>(controller);
//     animator.SetTrigger("TriOpen");            // taken by the next update that can use it
//     animator.currentStateName();               // "DialogOpen"
//     animator.normalizedTime();                 // 1.0 at the end of the clip, more after it
//
// Each frame (AnimationSystem, after routines) it first takes at most one transition whose
// conditions hold (a trigger used by it is cleared), then moves the current state on by the
// frame's time of its clock times its speed and the state's speed: the clip's values are written
// at the new time, the events crossed fire (by-name messages to the object's components), and then
// the clip's active flags are written.
// A state's time is not wrapped, so the normalised time of a clip played once grows past 1 while
// the state stays (its last keys hold), and a loop's counts its rounds.
//
// Whenever the animator is enabled again (its object activated again, or the component) it goes
// back to the entry state at time 0 with its triggers cleared and its bools at their initial
// values. While disabled or inactive it does not move.
//
// A name that is not a state or a parameter of the controller is logged once and ignored; with no
// controller the state name reads "" and the normalised time 0.

#include "engine/animation/AnimatedComponent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Animator final : public ComponentOf<Animator>, public AnimatedComponent {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Sets the controller and goes to its entry state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return ctrl.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Goes to `state` at once. With a normalised time it starts there (0: from the start, even if
    // it is the current state); without one a state already current goes on and another starts
    // from 0.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = std::nullopt);

    // A factor on the clock for every state (the prize wheel's pointer slows down with it).
    float speed() const { return speedFactor; }
    void SetSpeed(float factor) { speedFactor = factor; }
    AnimatorUpdateMode updateMode() const { return mode; }
    void SetUpdateMode(AnimatorUpdateMode m) { mode = m; }

    const std::string& currentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    // Seconds of play of the current state divided by its clip's length; 0 without a clip.
    float normalizedTime(int layer = 0) const;
    float currentClipLength(int layer = 0) const;

    void AdvanceAnimation() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetToEntry();
    void Enter(int state, double seconds);
    void TakeTransition();
    bool Holds(const AnimatorController::Conditions& conditions) const;
    bool LayerOk(int layer) const;
    // False when an event hid the object or moved the animator to another state.
    bool FireEvents(const std::vector<const AnimationEvent*>& events, std::uint64_t entered);
    bool FireEventsBeforeExit(const AnimatorController::Conditions& conditions);

    std::shared_ptr<const AnimatorController> ctrl;
    int current = AnimatorController::kNoState;
    double stateTime = 0.0;          // seconds of play in the current state, not wrapped
    bool eventsFromTime = true;      // the next advance includes events at exactly stateTime
    std::uint64_t entries = 0;       // counts state entries, so events stop when one moves on
    std::set<std::string, std::less<>> triggers;
    std::map<std::string, bool, std::less<>> boolValues;
    float speedFactor = 1.0f;
    AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled;
};

}  // namespace engine
