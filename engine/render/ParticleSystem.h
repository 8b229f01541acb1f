#pragma once
// A particle effect (pick-up bursts, board sparks, the speed lines of a flight). Its state is plain
// and read headless; the back end draws its emission while it plays.
//
// Time: a system runs on scaled time (time scale 0 holds it, playing), or on the unscaled clock with
// useUnscaledTime, at simulationSpeed. A looping system plays until stopped; one that does not
// loop stops playing once `duration` seconds of its time have passed.
//
//   - Play starts a stopped (or finished) system from the beginning, goes on with a paused one, and
//     leaves a playing one alone. Play, Stop and Pause act on the systems below too unless told
//     not to (active ones only). Play on an inactive object does nothing.
//   - With playOnAwake it starts each time it is enabled; disabling it (or its object) stops it.
//   - A copy (Instantiate) has the same settings and is stopped until it plays.

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmission.h"

#include <cstdint>
#include <memory>

namespace engine {

// How the system's transform scale applies: the whole hierarchy's, its own object's only, or only
// to the emission shape.
enum class ParticleScalingMode { Hierarchy, Local, Shape };

class ParticleSystem final : public ComponentOf<ParticleSystem> {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    float duration = 5.0f;  // seconds of the system's own time per cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;
    ParticleEmission emission;
    std::shared_ptr<Material> material;

    float simulationSpeed() const { return speed; }
    // Negative values are taken as 0; applies from now on.
    void SetSimulationSpeed(float value);
    bool useUnscaledTime() const { return unscaled; }
    void SetUseUnscaledTime(bool value);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    bool isPlaying() const;
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    // Seconds of the system's time since it started playing (not wrapped at the cycle).
    float elapsed() const;
    // Seconds into the current cycle.
    float cycleTime() const;

    std::uint64_t backendHandle() const { return handle; }
    void SetBackendHandle(std::uint64_t value) { handle = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void PlaySelf();
    void StopSelf();
    void PauseSelf();
    // The clock the system runs on, in microseconds.
    std::int64_t NowMicros() const;
    // Folds the time run so far into `elapsedAtMark`, so that a change applies from now on.
    void Settle();

    State state = State::Stopped;
    float speed = 1.0f;
    bool unscaled = false;
    double elapsedAtMark = 0.0;
    std::int64_t markMicros = 0;
    std::uint64_t handle = 0;
};

}  // namespace engine
