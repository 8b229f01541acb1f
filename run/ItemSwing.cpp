/*
 * Starts one endless ping-pong tween, so the rocking needs no per-frame code here.
 */
#include "run/ItemSwing.h"

#include "engine/tween/Tweens.h"

namespace qv {

void ItemSwing::Start() {
    engine::Tweens::Of(world()).RotateTo(gameObject(), {0.0f, 0.0f, -5.0f}, {.loop = engine::TweenLoop::PingPong});
}

}  // namespace qv
