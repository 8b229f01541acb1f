#pragma once
// The game-state gate shared by obstacles and pickups when a segment arms its content: nothing is
// armed while the tutorial runs; in play everything may be; in the menu, at the start and during
// a scene flight, and in the pit and the bonus-road effect, only what lies beyond the take-off
// range. `nearEndAhead` is how far ahead of the hero the object's near end lies (world units).

namespace engine {
class GameObject;
}

namespace qv {

bool ArmingAllowedByGameState(float nearEndAhead);

// Arms the substitute that shows when an obstacle or pickup does not: an obstacle or pickup of its
// own, or else a group whose children are shown and whose pickups are armed. Nothing for null.
void ArmSubstitute(engine::GameObject* other);

}  // namespace qv
