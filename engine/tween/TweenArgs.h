#pragma once
// The arguments of a tween (see Tweens.h), written with designated initialisers:
//
//     tweens.MoveTo(coin, target, {.time = 0.3f, .speed = 10.0f, .delay = 0.1f, .ease = engine::Ease::InOutQuart,
//                                  .onComplete = [this, &coin] { OnHideFly(coin); }, .owner = this});

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

enum class TweenLoop {
    None,      // once
    Restart,   // from the start again at the end of each cycle
    PingPong,  // back and forth: each cycle runs the other way
};

// A callback by method name: sent to every component of `receiver` that lists `method` in its
// message table (GameObject::SendMessage). A null receiver means the tweened object.
struct TweenMessage final {
    std::string method{};
    MessageArg argument{};
    Ref<GameObject> receiver{};
};

struct TweenArgs final {
    // Seconds of one cycle. When given it wins over `speed`.
    std::optional<float> time{};
    // Units per second (world units for moves and paths, degrees for rotations, scale units for
    // scales, value units for values), used when no time is given. Neither: 1 s.
    std::optional<float> speed{};
    // Seconds before the tween starts, on the tween's clock.
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::None;
    // With a loop: how many cycles in all (a back-and-forth cycle is one way); 0 means for ever.
    int cycles = 0;
    // True: the tween follows unscaled time and runs at time scale 0.
    bool unscaledTime = false;

    // Called when the delay is over, before the first step.
    std::function<void()> onStart{};
    // Called after each step with the current value: the tweened value for value tweens, the
    // eased fraction of the cycle for the others.
    std::function<void(float)> onUpdate{};
    // Called once, after the last step (never for a tween that loops for ever, or is killed).
    std::function<void()> onComplete{};
    // When set and destroyed, the tween ends without calling back: give the component whose
    // members the callbacks use.
    Ref<Object> owner{};

    std::optional<TweenMessage> onStartMessage{};
    std::optional<TweenMessage> onUpdateMessage{};
    std::optional<TweenMessage> onCompleteMessage{};
};

}  // namespace engine
