/*
 * Derives a particle system's play time from the clock on demand, so no per-frame update is
 * needed. `elapsedAtMark` holds the time gathered up to `markMicros`, and elapsed() adds the
 * clock's run since then times `speed`. Anything that alters speed, clock or state must therefore
 * move the mark as well, mostly through Settle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

// State, mark and back end handle are left at their defaults, so a copy never shares its source's
// handle.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentOf(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      scalingMode(other.scalingMode),
      emission(other.emission),
      material(other.material),
      speed(other.speed),
      unscaled(other.unscaled) {}

void ParticleSystem::SetSimulationSpeed(float value) {
    Settle();
    speed = std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

void ParticleSystem::SetUseUnscaledTime(bool value) {
    // Settling banks the time on the old clock; the mark is then taken again because the two
    // clocks' readings are not comparable.
    Settle();
    unscaled = value;
    markMicros = NowMicros();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return PlaySelf();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) return StopSelf();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->StopSelf();
}

void ParticleSystem::Pause(bool withChildren) {
    if (!withChildren) return PauseSelf();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->PauseSelf();
}

bool ParticleSystem::isPlaying() const {
    if (state != State::Playing) return false;
    return looping || elapsed() < duration;
}

float ParticleSystem::elapsed() const {
    if (state != State::Playing) return static_cast<float>(elapsedAtMark);
    const double run = static_cast<double>(NowMicros() - markMicros) / Time::kMicrosPerSecond;
    return static_cast<float>(elapsedAtMark + run * static_cast<double>(speed));
}

float ParticleSystem::cycleTime() const {
    const float t = elapsed();
    if (duration <= 0.0f) return 0.0f;
    // With a duration of 5 and 12 seconds elapsed, a looping system gives 2 and any other stays at
    // 5.
    return looping ? std::fmod(t, duration) : std::min(t, duration);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(); }

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (state == State::Paused) {
        state = State::Playing;
        // Only the mark moves, so the time spent paused is not counted.
        markMicros = NowMicros();
        return;
    }
    // A finished one-shot still has the state Playing; isPlaying() sees through that and lets it
    // restart.
    if (isPlaying()) return;
    state = State::Playing;
    elapsedAtMark = 0.0;
    markMicros = NowMicros();
}

void ParticleSystem::StopSelf() {
    state = State::Stopped;
    elapsedAtMark = 0.0;
}

void ParticleSystem::PauseSelf() {
    if (!isPlaying()) return;
    Settle();
    state = State::Paused;
}

std::int64_t ParticleSystem::NowMicros() const {
    // The frame's clock also inside a fixed step: the fixed clock trails it by up to a step, and a
    // system played in Update and read in the next FixedUpdate must not run backwards.
    const Time& clock = time();
    return unscaled ? clock.unscaledTimeMicros : clock.timeMicros;
}

void ParticleSystem::Settle() {
    // After 3 seconds at speed 2 this banks 6; 2 more at speed 0.5 make 7.
    if (state == State::Playing) elapsedAtMark = elapsed();
    markMicros = NowMicros();
}

}  // namespace engine
