/*
 * Looks its members up anew for each question, so no list has to follow toggles that join, leave
 * or are disabled. Changes go through Toggle's SetIsOn, which asks MayTurnOff in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> members;
    // A toggle met both below this object and in the world search is taken once, at its first
    // place.
    const auto take = [&](Toggle* t) {
        if (t->group.Get() == this && t->isActiveAndEnabled() &&
            std::find(members.begin(), members.end(), t) == members.end()) {
            members.push_back(t);
        }
    };
    for (Toggle* t : GetComponentsInChildren<Toggle>()) take(t);
    for (Toggle* t : world().FindObjectsOfType<Toggle>()) take(t);
    return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this, MayTurnOff would refuse the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff || !isActiveAndEnabled()) return true;
    const auto on = ActiveToggles();
    // Another member must be on: with only A on, A stays; once B is on too, A may go.
    return std::any_of(on.begin(), on.end(), [&](const Toggle* t) { return t != &toggle; });
}

void ToggleGroup::EnsureValidState() {
    const auto members = Toggles();
    const auto on = ActiveToggles();
    // Each later one may go off because the first is still on.
    if (on.size() > 1) {
        // Set up with several on: the first stays on.
        for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
    } else if (on.empty() && !allowSwitchOff && !members.empty()) {
        members.front()->SetIsOn(true);
    }
}

}  // namespace engine
