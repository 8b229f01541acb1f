/*
 * Turns a component's play, pause and setting calls into calls on one mixer voice. Play makes the
 * voice on first need; the other calls go through LiveVoice, which gives 0 once the mixer has been
 * replaced, so a stale id never reaches the new one. Settings live in the component: a change is
 * pushed to a live voice, and Play hands them all over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// NaN and infinities give the fallback, which the setters make the present value: pitch 5 becomes
// 3, NaN leaves it as it was.
float Clamped(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

// The voice fields keep their defaults: with a shared id, destroying the copy would destroy the
// original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), playOnAwake(other.playOnAwake), sound(other.sound), settings(other.settings) {}

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == sound) return;
    Stop();
    sound = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    settings.volume = Clamped(v, 0.0f, 1.0f, settings.volume);
    PushSettings();
}

void AudioSource::SetPitch(float p) {
    settings.pitch = Clamped(p, 0.0f, 3.0f, settings.pitch);
    PushSettings();
}

void AudioSource::SetLoop(bool on) {
    settings.loop = on;
    PushSettings();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::WarnOnce("a sound source on '" + name() + "' was asked to play while it is off");
        return;
    }
    if (!sound) return;
    const Mixer::VoiceId v = EnsureVoice();
    service->mixer().Start(v, sound, settings);
}

void AudioSource::Pause() {
    if (const Mixer::VoiceId v = LiveVoice()) service->mixer().Pause(v);
}

void AudioSource::UnPause() {
    if (const Mixer::VoiceId v = LiveVoice()) service->mixer().Resume(v);
}

void AudioSource::Stop() {
    if (const Mixer::VoiceId v = LiveVoice()) service->mixer().Stop(v);
}

bool AudioSource::isPlaying() const {
    const Mixer::VoiceId v = LiveVoice();
    return v && service->mixer().State(v) == Mixer::VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    const Mixer::VoiceId v = LiveVoice();
    return v && service->mixer().State(v) == Mixer::VoiceState::Paused;
}

float AudioSource::time() const {
    const Mixer::VoiceId v = LiveVoice();
    return v ? service->mixer().Position(v) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

Mixer::VoiceId AudioSource::EnsureVoice() {
    if (const Mixer::VoiceId v = LiveVoice()) return v;
    service = &AudioService::Of(world());
    voice = service->mixer().CreateVoice();
    voiceGeneration = service->generation();
    return voice;
}

Mixer::VoiceId AudioSource::LiveVoice() const {
    return service && voice != 0 && voiceGeneration == service->generation() ? voice : 0;
}

// Runs from OnDestroy and again from the destructor; clearing both fields makes the second run do
// nothing.
void AudioSource::ReleaseVoice() {
    if (const Mixer::VoiceId v = LiveVoice()) service->mixer().DestroyVoice(v);
    voice = 0;
    service = nullptr;
}

void AudioSource::PushSettings() {
    if (const Mixer::VoiceId v = LiveVoice()) service->mixer().Apply(v, settings);
}

}  // namespace engine
