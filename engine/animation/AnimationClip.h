#pragma once
// A clip: a length, a wrap mode, events at clip times and keys for objects at or below the animated
// object. Clips are shared, read-only data (see AnimationLoader for the JSON form); the players
// keep their own play time.
//
// Keys act on the animated object (path "") or on a descendant named by a Transform::Find path
// ("Box/Icon"): its active flag, local position, local rotation (Euler angles in degrees,
// interpolated per axis as written), local scale, alpha (through an AlphaTarget on it), colour
// (ColourTarget), fill amount (FillTarget) and sprite by name (SpriteTarget). A clip only writes
// the values it has keys for. On a UI object position and rotation move and turn its rectangle.
//
// Events call a method by its text name on every component of the animated object (through the
// message tables), with no argument or one int or text argument.

#include "engine/animation/KeyTrack.h"
#include "engine/core/MessageArg.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop };

struct AnimationEvent final {
    float time = 0.0f;  // seconds from the clip's start
    std::string function;
    MessageArg argument;
};

class AnimationClip final {
public:
    AnimationClip() = default;
    // A negative or not-a-number length is taken as 0.
    AnimationClip(std::string name, float lengthSeconds, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return clipName; }
    float length() const { return clipLength; }
    WrapMode wrapMode() const { return wrap; }
    const std::vector<AnimationEvent>& events() const { return eventList; }

    void AddEvent(float time, std::string function, MessageArg argument = {});
    void AddActiveKeys(std::string path, std::vector<Key<bool>> keys);
    void AddPositionKeys(std::string path, std::vector<Key<glm::vec3>> keys);
    void AddRotationKeys(std::string path, std::vector<Key<glm::vec3>> keys);
    void AddScaleKeys(std::string path, std::vector<Key<glm::vec3>> keys);
    void AddAlphaKeys(std::string path, std::vector<Key<float>> keys);
    void AddColourKeys(std::string path, std::vector<Key<glm::vec4>> keys);
    void AddFillAmountKeys(std::string path, std::vector<Key<float>> keys);
    void AddSpriteKeys(std::string path, std::vector<Key<std::string>> keys);

    // The time within the clip after `played` seconds of play: wrapped for a loop, held at the
    // end for a clip played once. `wrap` is the wrap mode the player uses (it may differ from the
    // clip's own).
    float LocalTime(double played, WrapMode wrap) const;

    // Write the keyed values at clip time `time` to `root` and the objects below it: first the
    // positions, rotations, scales, alphas, colours, fills and sprites, then (after the players have fired the events, so
    // that a closing clip's last event still reaches its object) the active flags. A missing path
    // or target is logged once per clip and skipped.
    void ApplyValueKeys(GameObject& root, float time) const;
    void ApplyActiveKeys(GameObject& root, float time) const;

    // The events crossed when play moves from `from` to `to` seconds of play (both unwrapped, so a
    // loop's later rounds count again), in order. An event is crossed when from < its time <= to,
    // or from <= its time when `includeFrom` (the first advance after a start or a rewind).
    std::vector<const AnimationEvent*> EventsCrossed(double from, double to, bool includeFrom, WrapMode wrap) const;

private:
    struct Track final {
        enum class Property { Active, Position, Rotation, Scale, Alpha, Colour, FillAmount, Sprite };
        std::string path;
        Property property = Property::Position;
        KeyTrack<bool> flags;
        KeyTrack<glm::vec3> vectors;
        KeyTrack<float> numbers;
        KeyTrack<glm::vec4> colours{};
        KeyTrack<std::string> names{};
    };

    void ApplyTracks(GameObject& root, float time, bool activeFlags) const;
    void ApplyTrack(const Track& track, GameObject& object, float time) const;
    void ApplyAlpha(const Track& track, GameObject& object, float time) const;
    // The target of type T on `object`, or null with a warning naming `what`.
    template <class T> T* TargetOn(GameObject& object, const char* what) const;

    std::string clipName;
    float clipLength = 0.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationEvent> eventList;  // sorted by time
    std::vector<Track> tracks;
};

}  // namespace engine
