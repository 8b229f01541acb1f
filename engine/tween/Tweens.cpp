/*
 * Keeps a list of tween records and steps them once per OnAfterRoutines. A step counts down the
 * delay, lets Begin read the start values and fix the duration, then has Apply write the new value
 * before the callbacks hear of it. Callbacks may kill tweens, destroy objects or make new tweens
 * in the middle of the walk, so ending a tween only sets a flag, new records wait in a second
 * list, and both lists are settled after the walk.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A cycle counts as over within a microsecond of its end, so that frame times summed in floats
// (six frames of 1/60 s for 0.1 s) end the tween in the frame a person would expect.
constexpr double kEndTolerance = 1e-6;
}  // namespace

// Covers the waiting list too, so a callback can kill a tween made earlier in the same walk.
template <class F>
void Tweens::ForEachTween(F&& f) {
    for (Tween& t : tweens) f(t);
    for (Tween& t : incoming) f(t);
}

template <class F>
bool Tweens::AnyTween(F&& f) const {
    return std::any_of(tweens.begin(), tweens.end(), f) || std::any_of(incoming.begin(), incoming.end(), f);
}

TweenId Tweens::Add(Tween tween) {
    tween.id = nextId++;
    tween.madeInFrame = owner.time().frameCount;
    tween.delayLeft = std::max(0.0f, tween.args.delay);
    // A destroyed owner later reads as null, just like one that was never given; this flag lets
    // Alive tell the two apart.
    tween.ownerGiven = tween.args.owner.TargetObject() != nullptr;
    // A message without a receiver goes to the tweened object.
    for (auto* message : {&tween.args.onStartMessage, &tween.args.onUpdateMessage, &tween.args.onCompleteMessage}) {
        if (*message && !(*message)->receiver) (*message)->receiver = tween.target;
    }
    const TweenId id = tween.id;
    (updating ? incoming : tweens).push_back(std::move(tween));
    return id;
}

TweenId Tweens::MoveTo(GameObject& target, const glm::vec3& position, TweenArgs args) {
    return Add({.kind = Kind::Move, .target = target, .args = std::move(args), .to = position});
}

TweenId Tweens::MoveLocalTo(GameObject& target, const glm::vec3& localPosition, TweenArgs args) {
    return Add({.kind = Kind::MoveLocal, .target = target, .args = std::move(args), .to = localPosition});
}

TweenId Tweens::MoveAlongPath(GameObject& target, std::vector<glm::vec3> points, TweenArgs args, PathStart start) {
    // Begin and PointOnPath rely on at least one point. Ids start at 1, so 0 never names a tween.
    if (points.empty()) {
        log::Warn("a path tween for '{}' has no points; not started", target.name());
        return 0;
    }
    return Add({.kind = Kind::Path, .target = target, .args = std::move(args), .path = std::move(points), .pathStart = start});
}

TweenId Tweens::RotateTo(GameObject& target, const glm::vec3& localEulerDegrees, TweenArgs args) {
    return Add({.kind = Kind::Rotate, .target = target, .args = std::move(args), .to = localEulerDegrees});
}

TweenId Tweens::ScaleTo(GameObject& target, const glm::vec3& localScale, TweenArgs args) {
    return Add({.kind = Kind::Scale, .target = target, .args = std::move(args), .to = localScale});
}

TweenId Tweens::ScaleFrom(GameObject& target, const glm::vec3& startScale, TweenArgs args) {
    const glm::vec3 original = target.transform().localScale();
    target.transform().SetLocalScale(startScale);
    // With fixedStart, Begin does not read the scale again when the delay ends; the end value is
    // the scale at the time of this call.
    return Add({.kind = Kind::Scale, .target = target, .args = std::move(args), .from = startScale, .to = original, .fixedStart = true});
}

TweenId Tweens::ValueTo(GameObject& target, float from, float to, TweenArgs args) {
    return Add({.kind = Kind::Value, .target = target, .args = std::move(args), .valueFrom = from, .valueTo = to, .fixedStart = true});
}

void Tweens::Kill(TweenId id) {
    ForEachTween([&](Tween& t) {
        if (t.id == id) t.dead = true;
    });
}

void Tweens::KillAll(const GameObject& target) {
    ForEachTween([&](Tween& t) {
        if (t.target.Get() == &target) t.dead = true;
    });
}

void Tweens::KillAll() {
    ForEachTween([](Tween& t) { t.dead = true; });
}

bool Tweens::IsRunning(TweenId id) const {
    // Checking Alive as well gives false as soon as the target, owner or a receiver is gone,
    // before the next walk flags the tween.
    return AnyTween([&](const Tween& t) { return t.id == id && !t.dead && Alive(t); });
}

bool Tweens::IsTweening(const GameObject& target) const {
    return AnyTween([&](const Tween& t) { return t.target.Get() == &target && !t.dead && Alive(t); });
}

bool Tweens::Alive(const Tween& t) const {
    if (!t.target) return false;
    if (t.args.owner.TargetObject() == nullptr && t.ownerGiven) return false;
    for (const auto* message : {&t.args.onStartMessage, &t.args.onUpdateMessage, &t.args.onCompleteMessage}) {
        if (*message && !(*message)->receiver) return false;
    }
    return true;
}

void Tweens::OnAfterRoutines() {
    const Time& clock = owner.time();
    updating = true;
    for (Tween& t : tweens) {
        if (t.dead) continue;
        if (!Alive(t)) {
            t.dead = true;
            continue;
        }
        // An inactive target skips Advance altogether, so its delay stands still as well.
        if (t.madeInFrame == clock.frameCount || !t.target->activeInHierarchy()) continue;
        const double seconds = t.args.unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
        if (!Advance(t, seconds)) t.dead = true;
    }
    updating = false;
    std::erase_if(tweens, [](const Tween& t) { return t.dead; });
    for (Tween& t : incoming) tweens.push_back(std::move(t));
    incoming.clear();
}

bool Tweens::Advance(Tween& t, double seconds) {
    if (!t.started) {
        t.delayLeft -= seconds;
        if (t.delayLeft > kEndTolerance) return true;
        // Time past the end of the delay counts towards the first cycle: a delay of 0.1 s and a
        // step of 0.25 s start the tween 0.15 s in.
        seconds = std::max(0.0, -t.delayLeft);
        // Start values are read before onStart runs, so moving the object in that callback does
        // not change where the tween starts from.
        Begin(t);
        t.started = true;
        if (!Call(t, t.args.onStart, t.args.onStartMessage)) return false;
    }
    t.elapsed += seconds;
    // A zero duration never loops, since taking it off the elapsed time would keep the loop below
    // running for ever.
    const bool loops = t.args.loop != TweenLoop::None && t.duration > 0.0;
    // One long step can finish several cycles: with 0.1 s cycles and 0.25 s elapsed, two are
    // counted and 0.05 s is left. No update is sent for the ends passed on the way.
    while (t.elapsed >= t.duration - kEndTolerance) {
        const bool lastCycle = !loops || (t.args.cycles > 0 && t.cyclesDone + 1 >= t.args.cycles);
        if (lastCycle) {
            // A back-and-forth tween with an even number of cycles finishes on a backward one, and
            // so ends at its start value.
            Apply(t, t.forward ? 1.0f : 0.0f);
            if (!CallUpdate(t)) return false;
            Call(t, t.args.onComplete, t.args.onCompleteMessage);
            return false;
        }
        ++t.cyclesDone;
        t.elapsed -= t.duration;
        if (t.args.loop == TweenLoop::PingPong) t.forward = !t.forward;
    }
    const auto progress = static_cast<float>(t.elapsed / t.duration);
    // The way back retraces the curve in reverse: a quarter into it the fraction is 0.75. The end
    // tolerance can leave the elapsed time slightly negative; Apply clamps that.
    Apply(t, t.forward ? progress : 1.0f - progress);
    return CallUpdate(t);
}

void Tweens::Begin(Tween& t) {
    Transform& transform = t.target->transform();
    if (!t.fixedStart) {
        switch (t.kind) {
            case Kind::Move: t.from = transform.position(); break;
            case Kind::MoveLocal: t.from = transform.localPosition(); break;
            case Kind::Scale: t.from = transform.localScale(); break;
            case Kind::Rotate: {
                // The target angle is rewritten relative to the start: from 350 to 10 degrees
                // becomes 350 to 370, so plain mixing turns 20 degrees forward. Distance then
                // measures the short way too.
                t.from = transform.localEulerAngles();
                // Each axis the short way round.
                for (int axis = 0; axis < 3; ++axis) t.to[axis] = t.from[axis] + mathf::DeltaAngle(t.from[axis], t.to[axis]);
                break;
            }
            case Kind::Path:
                if (t.pathStart == PathStart::CurrentPosition) t.path.insert(t.path.begin(), transform.position());
                break;
            case Kind::Value: break;
        }
    }
    // Must follow the insertion of the current position above. Points (0,0,0), (3,0,0), (3,4,0)
    // give lengths 0, 3, 7.
    if (t.kind == Kind::Path) {
        t.pathLengths.assign(1, 0.0f);
        for (std::size_t i = 1; i < t.path.size(); ++i) {
            t.pathLengths.push_back(t.pathLengths.back() + glm::length(t.path[i] - t.path[i - 1]));
        }
    }
    // Comes last because Distance needs the start values and path lengths. A negative time counts
    // as 0 and ends on the first step; a speed of zero or less falls back to 1 s.
    if (t.args.time) {
        t.duration = std::max(0.0f, *t.args.time);
    } else if (t.args.speed && *t.args.speed > 0.0f) {
        t.duration = Distance(t) / *t.args.speed;
    } else {
        t.duration = 1.0;
    }
}

float Tweens::Distance(const Tween& t) const {
    switch (t.kind) {
        case Kind::Path: return t.pathLengths.back();
        case Kind::Value: return std::abs(t.valueTo - t.valueFrom);
        // The three axes are measured as one vector: a turn of (0, 30, 40) degrees at speed 50
        // takes 1 s.
        default: return glm::length(t.to - t.from);
    }
}

glm::vec3 Tweens::PointOnPath(const Tween& t, float fraction) const {
    // The clamp holds curves that overshoot at the path's ends, while the other kinds go past
    // theirs. With lengths 0, 3, 7, fraction 0.5 is 3.5 along, an eighth of the way into the
    // second segment.
    const float along = std::clamp(fraction, 0.0f, 1.0f) * t.pathLengths.back();
    for (std::size_t i = 1; i < t.path.size(); ++i) {
        if (along <= t.pathLengths[i]) {
            const float span = t.pathLengths[i] - t.pathLengths[i - 1];
            // Repeated points make a segment of no length; taking its end avoids dividing by zero.
            const float f = span > 0.0f ? (along - t.pathLengths[i - 1]) / span : 1.0f;
            return glm::mix(t.path[i - 1], t.path[i], f);
        }
    }
    return t.path.back();
}

void Tweens::Apply(Tween& t, float fraction) {
    // The ends are written exactly, whatever the curve's rounding.
    const float eased = fraction >= 1.0f ? 1.0f : fraction <= 0.0f ? 0.0f : EaseValue(t.args.ease, fraction);
    Transform& transform = t.target->transform();
    switch (t.kind) {
        case Kind::Move: transform.SetPosition(glm::mix(t.from, t.to, eased)); break;
        case Kind::MoveLocal: transform.SetLocalPosition(glm::mix(t.from, t.to, eased)); break;
        case Kind::Path: transform.SetPosition(PointOnPath(t, eased)); break;
        case Kind::Rotate: transform.SetLocalEulerAngles(glm::mix(t.from, t.to, eased)); break;
        case Kind::Scale: transform.SetLocalScale(glm::mix(t.from, t.to, eased)); break;
        case Kind::Value: break;
    }
    t.current = t.kind == Kind::Value ? t.valueFrom + (t.valueTo - t.valueFrom) * eased : eased;
}

bool Tweens::Call(Tween& t, const std::function<void()>& function, const std::optional<TweenMessage>& message) {
    if (t.dead || !Alive(t)) return false;
    if (function) function();
    // Checked again because the function just called may have killed the tween or destroyed the
    // receiver.
    if (message && !t.dead && Alive(t)) message->receiver->SendMessage(message->method, message->argument);
    return !t.dead && Alive(t);
}

bool Tweens::CallUpdate(Tween& t) {
    if (t.dead || !Alive(t)) return false;
    if (t.args.onUpdate) t.args.onUpdate(t.current);
    const auto& message = t.args.onUpdateMessage;
    // The message carries its own fixed argument; only the function receives the current value.
    if (message && !t.dead && Alive(t)) message->receiver->SendMessage(message->method, message->argument);
    return !t.dead && Alive(t);
}

}  // namespace engine
