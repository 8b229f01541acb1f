#pragma once
// What the animation service advances each frame: the per-clip player (Animation) and the
// animator. Each registers itself while it is active and enabled, and reads its own clock.

namespace engine {

// Which clock a player follows. Unscaled players go on at time scale 0 (a pause box, its count-
// down); scaled ones stand still with the game.
enum class AnimatorUpdateMode { Scaled, Unscaled };

class AnimatedComponent {
public:
    // Moves the player on by this frame's time of its clock.
    virtual void AdvanceAnimation() = 0;

protected:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent&) = default;
    AnimatedComponent& operator=(const AnimatedComponent&) = default;
    virtual ~AnimatedComponent() = default;
};

}  // namespace engine
