#include "engine/animation/AnimationSystem.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Register(AnimatedComponent& player) {
    const bool known = std::any_of(players.begin(), players.end(), [&](const Ref<AnimatedComponent>& p) { return p.Get() == &player; });
    if (!known) players.emplace_back(&player);
}

void AnimationSystem::Unregister(const AnimatedComponent& player) {
    std::erase_if(players, [&](const Ref<AnimatedComponent>& p) { return p.Get() == &player || !p; });
}

void AnimationSystem::OnAfterRoutines() {
    // A copy: an event or a key may enable, disable or destroy players while the list is walked.
    const std::vector<Ref<AnimatedComponent>> snapshot = players;
    // Each player checks that it is still active and enabled before it moves.
    for (const Ref<AnimatedComponent>& player : snapshot) {
        if (player) player->AdvanceAnimation();
    }
    std::erase_if(players, [](const Ref<AnimatedComponent>& p) { return !p; });
}

}  // namespace engine
