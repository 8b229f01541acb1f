#pragma once
// The tween library: a world service that moves, turns and scales objects and runs values over
// time. Tweens advance once per frame after routines and before LateUpdate (World.h, step 6), on
// scaled time (standing still at time scale 0) or on unscaled time.
//
//     auto& tweens = engine::Tweens::Of(world());
//     tweens.ScaleFrom(slot, glm::vec3(0.0f), {.time = 0.2f, .delay = k * 0.05f,
//                      .onStartMessage = engine::TweenMessage{"OnTweenStart"}});
//     tweens.RotateTo(item, {0, 0, -5}, {.loop = engine::TweenLoop::PingPong});   // 1 s each way
//
// A tween's first step is in the frame after the one that made it. Its start values are read when
// its delay is over (ScaleFrom sets its start scale at once, so a delayed pop-in stays hidden).
// Each step writes the eased value; the last writes the end value exactly.
//
// A tween ends without any further callback when its object is destroyed, when its owner (see
// TweenArgs) or a message receiver is destroyed, or when it is killed. While its object is
// inactive in the hierarchy it waits.

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/tween/TweenArgs.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

using TweenId = std::uint64_t;

// Where a path tween begins.
enum class PathStart {
    FirstPoint,       // the object is put on the first point
    CurrentPosition,  // the object goes from where it is to the first point, then along the path
};

class Tweens final : public WorldService {
public:
    explicit Tweens(World& world) : owner(world) {}
    // The world's tween service, added on first use.
    static Tweens& Of(World& world) { return world.AddService<Tweens>(); }

    // To a world position.
    TweenId MoveTo(GameObject& target, const glm::vec3& position, TweenArgs args = {});
    TweenId MoveLocalTo(GameObject& target, const glm::vec3& localPosition, TweenArgs args = {});
    // Along straight segments through world points, at an even pace along the path's length.
    // Fewer than one point: logged, no tween (0).
    TweenId MoveAlongPath(GameObject& target, std::vector<glm::vec3> points, TweenArgs args = {},
                          PathStart start = PathStart::FirstPoint);
    // To local Euler angles in degrees, each axis the short way round.
    TweenId RotateTo(GameObject& target, const glm::vec3& localEulerDegrees, TweenArgs args = {});
    TweenId ScaleTo(GameObject& target, const glm::vec3& localScale, TweenArgs args = {});
    // Sets the local scale to `startScale` now and grows it back to the scale it had.
    TweenId ScaleFrom(GameObject& target, const glm::vec3& startScale, TweenArgs args = {});
    // Runs a number from `from` to `to`, given to onUpdate; `target` is what kills and ends it.
    TweenId ValueTo(GameObject& target, float from, float to, TweenArgs args = {});

    // Ends tweens without calling back.
    void Kill(TweenId id);
    void KillAll(const GameObject& target);
    void KillAll();

    bool IsRunning(TweenId id) const;
    bool IsTweening(const GameObject& target) const;

    void OnAfterRoutines() override;

private:
    enum class Kind { Move, MoveLocal, Path, Rotate, Scale, Value };

    struct Tween final {
        TweenId id = 0;
        Kind kind = Kind::Move;
        Ref<GameObject> target{};
        TweenArgs args{};
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        float valueFrom = 0.0f;
        float valueTo = 0.0f;
        std::vector<glm::vec3> path{};
        std::vector<float> pathLengths{};  // distance along the path at each point
        PathStart pathStart = PathStart::FirstPoint;
        bool fixedStart = false;  // `from` was set when the tween was made (ScaleFrom, ValueTo)
        double duration = 1.0;
        double delayLeft = 0.0;
        double elapsed = 0.0;  // within the current cycle
        int cyclesDone = 0;
        bool forward = true;
        bool started = false;
        bool dead = false;
        bool ownerGiven = false;
        float current = 0.0f;  // what onUpdate receives
        std::int64_t madeInFrame = 0;
    };

    TweenId Add(Tween tween);
    // Advances one tween by `seconds`; false when it has ended.
    bool Advance(Tween& tween, double seconds);
    void Begin(Tween& tween);
    void Apply(Tween& tween, float fraction);
    bool Alive(const Tween& tween) const;
    template <class F> void ForEachTween(F&& f);
    template <class F> bool AnyTween(F&& f) const;
    // Each returns false when the tween has ended (killed, or something it needs destroyed).
    bool Call(Tween& tween, const std::function<void()>& function, const std::optional<TweenMessage>& message);
    bool CallUpdate(Tween& tween);
    float Distance(const Tween& tween) const;
    glm::vec3 PointOnPath(const Tween& tween, float fraction) const;

    World& owner;
    std::vector<Tween> tweens;
    // Tweens made while the list is being walked (by a callback) join it after the walk.
    std::vector<Tween> incoming;
    bool updating = false;
    TweenId nextId = 1;
};

}  // namespace engine
