#pragma once
// The per-clip player: a set of clips by name, one playing at a time.
//
//     auto& player = hero.AddComponent<engine::Animation>();
//     player.AddClip(runClip);                 // shared AnimationClip, speed 1, its own wrap mode
//     player.SetSpeed("Run", 1.75f);
//     player.SetTime("Run", 0.0f);             // rewinding is setting the time to 0
//     player.Play("Run");                      // a clip already playing goes on where it is
//
// Each clip keeps its own speed (a factor on its clock, negative read as 0), wrap mode and time
// (seconds of play, not wrapped: a loop's normalised time counts its rounds). A clip played once
// stops when its time reaches its length: its last keys are written, its events up to the end
// fire, and its time goes back to 0, so while it plays its normalised time is below 1.
//
// A name that is not a clip of this player is logged once; its queries answer as for a stopped
// clip of length 0 and its setters do nothing.

#include "engine/animation/AnimatedComponent.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Animation final : public ComponentOf<Animation>, public AnimatedComponent {
public:
    Animation() = default;

    // Adds the clip under its name (replacing one of that name): stopped, time 0, speed 1.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(std::string_view name) const;

    // Plays the named clip and stops every other one (their times go back to 0). A clip already
    // playing goes on; a stopped one starts from its time. False when there is no such clip.
    bool Play(std::string_view name);
    // Plays a clip the caller holds (added on first use) at `speed`: from its start when
    // `rewind`, else from where it stands; `wrap` replaces its wrap mode when given.
    void PlayClip(const std::shared_ptr<const AnimationClip>& clip, float speed, bool rewind,
                  std::optional<WrapMode> wrap = std::nullopt);
    void Stop();
    void Stop(std::string_view name);

    // Any clip playing.
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    float length(std::string_view name) const;
    float speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    float time(std::string_view name) const;
    // Also sets where events count from: events at exactly this time fire on the next advance.
    void SetTime(std::string_view name, float seconds);
    float normalizedTime(std::string_view name) const;
    WrapMode wrapMode(std::string_view name) const;
    void SetWrapMode(std::string_view name, WrapMode wrap);

    AnimatorUpdateMode updateMode() const { return mode; }
    void SetUpdateMode(AnimatorUpdateMode m) { mode = m; }

    void AdvanceAnimation() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ClipState final {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        WrapMode wrap = WrapMode::Once;
        double time = 0.0;
        bool playing = false;
        bool eventsFromTime = true;  // the next advance includes events at exactly `time`
    };

    ClipState* Find(std::string_view name);
    const ClipState* Find(std::string_view name) const;
    ClipState* FindOrWarn(std::string_view name);
    const ClipState* FindOrWarn(std::string_view name) const;
    // False when an event hid the object.
    bool FireEvents(const std::vector<const AnimationEvent*>& events);

    std::vector<ClipState> clips;
    AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled;
};

}  // namespace engine
