#pragma once
// ToggleGroup: the toggles that name it as their `group` (tabs) have at most one on at a time.
// Turning one on turns the others off (each raising its own onValueChanged). With
// `allowSwitchOff` off, the one that is on stays on when clicked or set off, and when the group
// starts with none on (or several) the first toggle below it in tree order is left on alone; with
// it on, all may be off. Only active, enabled toggles count as members.

#include "engine/core/World.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup final : public ComponentOf<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // The member toggles, in tree order (those below this object first, then the rest of the world).
    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Turns every member off, whatever allowSwitchOff says (a tab bar reset by code).
    void SetAllTogglesOff();

    // Whether a member that is on may go off.
    bool MayTurnOff(const Toggle& toggle) const;

protected:
    void Start() override { EnsureValidState(); }

private:
    void EnsureValidState();
};

}  // namespace engine
