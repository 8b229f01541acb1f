/*
 * Holds a clip's keyed tracks and timed events, and writes the values for a given moment into a
 * tree of objects. The Add methods fill the clip while it is built; the rest are const and keep no
 * play state, so one clip can serve several players. LocalTime turns play time into the clip time
 * that the two Apply methods take, while EventsCrossed works on unwrapped play time. Both Apply
 * methods run through ApplyTracks, which finds each track's object and leaves the write to
 * ApplyTrack.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AlphaTarget.h"
#include "engine/animation/ColourTarget.h"
#include "engine/animation/FillTarget.h"
#include "engine/animation/SpriteTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// An infinite length also becomes 0, so clipLength is finite and at least 0 from here on.
AnimationClip::AnimationClip(std::string name, float lengthSeconds, WrapMode wrap)
    : clipName(std::move(name)), clipLength(std::isfinite(lengthSeconds) ? std::max(lengthSeconds, 0.0f) : 0.0f),
      wrap(wrap) {}

void AnimationClip::AddEvent(float time, std::string function, MessageArg argument) {
    AnimationEvent event{time, std::move(function), std::move(argument)};
    // upper_bound finds the first event later than this one, so the list stays sorted and events
    // with equal times keep the order they were added in.
    const auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    eventList.insert(at, std::move(event));
}

void AnimationClip::AddActiveKeys(std::string path, std::vector<Key<bool>> keys) {
    // A track is stored only when it has keys, so ApplyTrack does not sample a track built from
    // none. The other Add methods do the same.
    if (keys.empty()) return;
    Track track{std::move(path), Track::Property::Active, {}, {}, {}};
    // The property decides which of the track's key lists is filled, and ApplyTrack has to read
    // that same one: flags here, vectors for position, rotation and scale, numbers for alpha and
    // fill amount.
    track.flags = KeyTrack<bool>(std::move(keys));
    tracks.push_back(std::move(track));
}

void AnimationClip::AddPositionKeys(std::string path, std::vector<Key<glm::vec3>> keys) {
    if (keys.empty()) return;
    tracks.push_back({std::move(path), Track::Property::Position, {}, KeyTrack<glm::vec3>(std::move(keys)), {}});
}

void AnimationClip::AddRotationKeys(std::string path, std::vector<Key<glm::vec3>> keys) {
    if (keys.empty()) return;
    tracks.push_back({std::move(path), Track::Property::Rotation, {}, KeyTrack<glm::vec3>(std::move(keys)), {}});
}

void AnimationClip::AddScaleKeys(std::string path, std::vector<Key<glm::vec3>> keys) {
    if (keys.empty()) return;
    tracks.push_back({std::move(path), Track::Property::Scale, {}, KeyTrack<glm::vec3>(std::move(keys)), {}});
}

void AnimationClip::AddAlphaKeys(std::string path, std::vector<Key<float>> keys) {
    if (keys.empty()) return;
    tracks.push_back({std::move(path), Track::Property::Alpha, {}, {}, KeyTrack<float>(std::move(keys))});
}

void AnimationClip::AddColourKeys(std::string path, std::vector<Key<glm::vec4>> keys) {
    if (keys.empty()) return;
    Track track{std::move(path), Track::Property::Colour, {}, {}, {}};
    track.colours = KeyTrack<glm::vec4>(std::move(keys));
    tracks.push_back(std::move(track));
}

void AnimationClip::AddFillAmountKeys(std::string path, std::vector<Key<float>> keys) {
    if (keys.empty()) return;
    tracks.push_back({std::move(path), Track::Property::FillAmount, {}, {}, KeyTrack<float>(std::move(keys))});
}

void AnimationClip::AddSpriteKeys(std::string path, std::vector<Key<std::string>> keys) {
    if (keys.empty()) return;
    Track track{std::move(path), Track::Property::Sprite, {}, {}, {}};
    track.names = KeyTrack<std::string>(std::move(keys));
    tracks.push_back(std::move(track));
}

// With length 2, 5 seconds of play give 1 in a loop and 2 when played once; exactly 4 give 0 in a
// loop. Length 0 returns early because fmod by 0 is not a number.
float AnimationClip::LocalTime(double played, WrapMode wrap) const {
    if (clipLength <= 0.0f) return 0.0f;
    if (wrap == WrapMode::Loop) return static_cast<float>(std::fmod(std::max(played, 0.0), static_cast<double>(clipLength)));
    return static_cast<float>(std::clamp(played, 0.0, static_cast<double>(clipLength)));
}

void AnimationClip::ApplyValueKeys(GameObject& root, float time) const { ApplyTracks(root, time, false); }

void AnimationClip::ApplyActiveKeys(GameObject& root, float time) const { ApplyTracks(root, time, true); }

void AnimationClip::ApplyTracks(GameObject& root, float time, bool activeFlags) const {
    for (const Track& track : tracks) {
        if ((track.property == Track::Property::Active) != activeFlags) continue;
        GameObject* object = track.path.empty() ? &root : root.FindByPath(track.path);
        if (!object) {
            log::WarnOnce("clip '" + clipName + "' keys a missing object '" + track.path + "' below '" + root.name() + "'");
            continue;
        }
        ApplyTrack(track, *object, time);
    }
}

void AnimationClip::ApplyTrack(const Track& track, GameObject& object, float time) const {
    Transform& t = object.transform();
    switch (track.property) {
        case Track::Property::Active: {
            const bool on = track.flags.Sample(time);
            // SetActive is called only on a change, so sampling the same flag again does not
            // switch the object again.
            if (object.activeSelf() != on) object.SetActive(on);
            break;
        }
        case Track::Property::Position: t.SetLocalPosition(track.vectors.Sample(time)); break;
        case Track::Property::Rotation: t.SetLocalEulerAngles(track.vectors.Sample(time)); break;
        case Track::Property::Scale: t.SetLocalScale(track.vectors.Sample(time)); break;
        case Track::Property::Alpha: ApplyAlpha(track, object, time); break;
        case Track::Property::Colour:
            if (auto* target = TargetOn<ColourTarget>(object, "colour")) target->SetKeyedColour(track.colours.Sample(time));
            break;
        case Track::Property::FillAmount:
            if (auto* target = TargetOn<FillTarget>(object, "fill amount")) target->SetKeyedFillAmount(track.numbers.Sample(time));
            break;
        case Track::Property::Sprite:
            if (auto* target = TargetOn<SpriteTarget>(object, "sprite")) target->SetKeyedSprite(track.names.Sample(time));
            break;
    }
}

template <class T>
T* AnimationClip::TargetOn(GameObject& object, const char* what) const {
    T* target = object.GetComponent<T>();
    if (!target) {
        log::WarnOnce("clip '" + clipName + "' keys " + what + " on '" + object.name() + "', which has no " + what +
                      " target");
    }
    return target;
}

void AnimationClip::ApplyAlpha(const Track& track, GameObject& object, float time) const {
    // A canvas group beside a graphic fades the group, not the graphic alone.
    AlphaTarget* best = nullptr;
    for (AlphaTarget* target : object.GetComponents<AlphaTarget>()) {
        // Strictly greater, so among equal priorities the first target found wins. The others are
        // not written.
        if (!best || target->AlphaPriority() > best->AlphaPriority()) best = target;
    }
    if (!best) {
        log::WarnOnce("clip '" + clipName + "' keys alpha on '" + object.name() + "', which has no alpha target");
        return;
    }
    best->SetAlpha(track.numbers.Sample(time));
}

// The pointers refer into eventList, so they hold only while the clip lives and no event is added.
std::vector<const AnimationEvent*> AnimationClip::EventsCrossed(double from, double to, bool includeFrom,
                                                               WrapMode wrap) const {
    std::vector<const AnimationEvent*> crossed;
    if (eventList.empty() || to < from) return crossed;
    // The start is open and the end closed, so back-to-back advances do not fire an event twice:
    // one at 0.5 is crossed by 0.4 to 0.5, but by 0.5 to 0.6 only with includeFrom.
    const auto inRange = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    // Length 0 takes this branch even when looping, since the round count below divides by the
    // length.
    if (wrap == WrapMode::Once || clipLength <= 0.0f) {
        for (const AnimationEvent& e : eventList) {
            if (inRange(e.time)) crossed.push_back(&e);
        }
        return crossed;
    }
    // A loop: round k holds each event at k * length + its time.
    const double length = clipLength;
    // Starts at the round that holds `from`. With length 1 and an event at 0.25, going from 0.9 to
    // 2.1 tries 0.25, 1.25 and 2.25 and keeps only 1.25.
    for (auto round = static_cast<long long>(std::floor(from / length)); round * length <= to; ++round) {
        for (const AnimationEvent& e : eventList) {
            if (inRange(static_cast<double>(round) * length + e.time)) crossed.push_back(&e);
        }
    }
    return crossed;
}

}  // namespace engine
