/*
 * Plays keyed clips on an object, at most one at a time, and is advanced by the animation service
 * while enabled. Each clip has a state with its own speed, wrap mode and time, found by clip name.
 * Play and Stop only change these states; AdvanceAnimation moves the time, writes the keyed values
 * and sends the events that were crossed.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // A clip added under a name already held replaces the old state entirely: it is stopped, at
    // time 0, with speed 1 and the clip's own wrap mode.
    ClipState state{clip, 1.0f, clip->wrapMode(), 0.0, false, true};
    if (ClipState* existing = Find(clip->name())) {
        *existing = std::move(state);
    } else {
        // May move the list, so a ClipState pointer or reference must not be used after a call
        // that can add clips.
        clips.push_back(std::move(state));
    }
}

bool Animation::HasClip(std::string_view name) const { return Find(name) != nullptr; }

const Animation::ClipState* Animation::Find(std::string_view name) const {
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const ClipState& s) { return s.clip->name() == name; });
    return it == clips.end() ? nullptr : &*it;
}

Animation::ClipState* Animation::Find(std::string_view name) {
    return const_cast<ClipState*>(std::as_const(*this).Find(name));
}

const Animation::ClipState* Animation::FindOrWarn(std::string_view name) const {
    const ClipState* state = Find(name);
    // Callers treat null as a harmless miss: setters do nothing and getters answer 0, false or
    // Once.
    if (!state) log::WarnOnce("no clip '" + std::string(name) + "' on the clip player of '" + gameObject().name() + "'");
    return state;
}

Animation::ClipState* Animation::FindOrWarn(std::string_view name) {
    return const_cast<ClipState*>(std::as_const(*this).FindOrWarn(name));
}

void Animation::PlayClip(const std::shared_ptr<const AnimationClip>& clip, const float speed, const bool rewind,
                         const std::optional<WrapMode> wrap) {
    if (!clip) return;
    const std::string& name = clip->name();
    // Matched by name: a state already held is kept, since adding again would reset its time.
    // Without rewind the clip therefore goes on from where it stood.
    if (!HasClip(name)) AddClip(clip);
    SetSpeed(name, speed);
    if (wrap) SetWrapMode(name, *wrap);
    if (rewind) SetTime(name, 0.0f);
    Play(name);
}

bool Animation::Play(std::string_view name) {
    ClipState* target = FindOrWarn(name);
    // An unknown name leaves the current clip playing.
    if (!target) return false;
    for (ClipState& other : clips) {
        // The target is left out, so playing a clip that already runs does not restart it.
        // Stopping the others keeps one clip playing at most, which AdvanceAnimation relies on
        // when it takes the first it finds.
        if (&other == target || !other.playing) continue;
        other.playing = false;
        other.time = 0.0;
        other.eventsFromTime = true;
    }
    target->playing = true;
    return true;
}

void Animation::Stop() {
    for (ClipState& s : clips) {
        s.playing = false;
        s.time = 0.0;
        s.eventsFromTime = true;
    }
}

void Animation::Stop(std::string_view name) {
    if (ClipState* s = FindOrWarn(name)) {
        s->playing = false;
        s->time = 0.0;
        s->eventsFromTime = true;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(clips.begin(), clips.end(), [](const ClipState& s) { return s.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    return s && s->playing;
}

float Animation::length(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    return s ? s->clip->length() : 0.0f;
}

float Animation::speed(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    return s ? s->speed : 0.0f;
}

void Animation::SetSpeed(std::string_view name, float value) {
    if (ClipState* s = FindOrWarn(name)) s->speed = value;
}

float Animation::time(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    return s ? static_cast<float>(s->time) : 0.0f;
}

void Animation::SetTime(std::string_view name, float seconds) {
    if (ClipState* s = FindOrWarn(name)) {
        // Negative times become 0, but there is no upper limit; a Once clip set past its end
        // finishes on the next advance.
        s->time = std::max(0.0f, seconds);
        s->eventsFromTime = true;
    }
}

float Animation::normalizedTime(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    // Guards the division for an empty clip. The stored time is not wrapped, so a looping clip of
    // 2 seconds at time 5 gives 2.5.
    if (!s || s->clip->length() <= 0.0f) return 0.0f;
    return static_cast<float>(s->time / s->clip->length());
}

WrapMode Animation::wrapMode(std::string_view name) const {
    const ClipState* s = FindOrWarn(name);
    return s ? s->wrap : WrapMode::Once;
}

void Animation::SetWrapMode(std::string_view name, WrapMode wrap) {
    if (ClipState* s = FindOrWarn(name)) s->wrap = wrap;
}

void Animation::OnEnable() { world().AddService<AnimationSystem>().Register(*this); }

void Animation::OnDisable() {
    // With no service in the world there is nothing to leave.
    if (auto* system = world().GetService<AnimationSystem>()) system->Unregister(*this);
}

void Animation::AdvanceAnimation() {
    if (!isActiveAndEnabled()) return;
    const auto playing = std::find_if(clips.begin(), clips.end(), [](const ClipState& s) { return s.playing; });
    if (playing == clips.end()) return;
    // The clip is held here: an event may add clips (moving the list) or play another clip.
    ClipState& s = *playing;
    const std::shared_ptr<const AnimationClip> clip = s.clip;
    // Qualified because the time(name) getter of this class hides the one of the base.
    const float clock = mode == AnimatorUpdateMode::Unscaled ? Component::time().unscaledDeltaTime : Component::time().deltaTime;
    const double from = s.time;
    // A negative speed counts as 0: the clip holds still and does not run backwards.
    const double to = from + static_cast<double>(clock) * std::max(s.speed, 0.0f);
    // True for the first step after a start or a jump, so that an event exactly at the starting
    // time fires. In later steps that moment was the end of the previous step and has already been
    // covered.
    const bool includeFrom = s.eventsFromTime;
    s.eventsFromTime = false;

    // The wrap mode set on this player decides, not the one the clip was made with.
    const bool ended = s.wrap == WrapMode::Once && to >= clip->length();
    // A Once clip of 1.0 s at 0.9 with a step of 0.2 would reach 1.1. It is cut to 1.0, so the
    // last pose and the events up to the end still apply, while the state is already rewound to 0.
    const double played = ended ? static_cast<double>(clip->length()) : to;
    if (ended) {
        s.playing = false;
        s.time = 0.0;
        s.eventsFromTime = true;
    } else {
        // Stored before any event is sent, so a Play, Stop or SetTime made by an event is not
        // overwritten afterwards.
        s.time = to;
    }
    const auto events = clip->EventsCrossed(from, played, includeFrom, s.wrap);
    const float localTime = clip->LocalTime(played, s.wrap);
    clip->ApplyValueKeys(gameObject(), localTime);
    // Active keys come last: one that hid this object earlier would keep its events from being
    // sent. If an event hid the object and cut the sending short, they are not applied.
    if (FireEvents(events)) clip->ApplyActiveKeys(gameObject(), localTime);
}

bool Animation::FireEvents(const std::vector<const AnimationEvent*>& events) {
    for (const AnimationEvent* e : events) {
        // An earlier event may have hidden the object: it then gets no more messages.
        if (!gameObject().activeInHierarchy()) return false;
        gameObject().SendMessage(e->function, e->argument);
    }
    return true;
}

}  // namespace engine
