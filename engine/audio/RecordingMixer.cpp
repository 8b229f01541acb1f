/*
 * Simulates voices by arithmetic on the unscaled clock. Each voice keeps a position and the clock
 * time at which it was taken, and RawPosition extrapolates from that pair. A change of settings or
 * a pause therefore first folds in the elapsed time with Settle. Ended works out from the same
 * position whether a voice has run out, and EndVoice stores that.
 */
#include "engine/audio/RecordingMixer.h"

#include <cmath>
#include <utility>

namespace engine {

Mixer::VoiceId RecordingMixer::CreateVoice() {
    const VoiceId id = nextVoice++;
    voices.emplace(id, Voice{});
    return id;
}

void RecordingMixer::DestroyVoice(VoiceId voice) { voices.erase(voice); }

void RecordingMixer::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    if (!clip) {
        Stop(voice);
        return;
    }
    // The record reads the clip's name, so it has to come before the move below.
    records.push_back({voice, clip->name(), settings, now});
    v->clip = std::move(clip);
    v->settings = settings;
    v->state = VoiceState::Playing;
    v->positionAtMark = 0.0;
    v->markSeconds = now;
}

void RecordingMixer::Apply(VoiceId voice, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    // A voice that has run to its end stays ended, even if the new settings would loop it.
    if (v->state == VoiceState::Playing && Ended(*v)) EndVoice(*v);
    // Time so far counts at the old pitch: 2 s at pitch 1, then 1 s at 0.5, gives 2.5. Unsettled,
    // all 3 s would count at 0.5 and give 1.5.
    Settle(*v);
    v->settings = settings;
}

void RecordingMixer::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    // The stored state can still be Playing for a voice that has ended, such as a clip of length 0
    // just started, so State is asked.
    if (!v || State(voice) != VoiceState::Playing) return;
    Settle(*v);
    v->state = VoiceState::Paused;
}

void RecordingMixer::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->state != VoiceState::Paused) return;
    v->state = VoiceState::Playing;
    // Only the mark moves, so the paused time is not counted.
    v->markSeconds = now;
}

void RecordingMixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) EndVoice(*v);
}

Mixer::VoiceState RecordingMixer::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return VoiceState::Stopped;
    if (v->state == VoiceState::Playing && Ended(*v)) return VoiceState::Stopped;
    return v->state;
}

float RecordingMixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || State(voice) == VoiceState::Stopped) return 0.0f;
    const double length = v->clip ? v->clip->length() : 0.0;
    // Not wrapped yet: a looped 2 s clip after 5 s at pitch 1 gives 5 here and 1 after fmod.
    const double raw = RawPosition(*v);
    // A looped voice wraps; a clip of length 0 stays at 0.
    return static_cast<float>(length > 0.0 ? std::fmod(raw, length) : 0.0);
}

void RecordingMixer::Advance(double unscaledSeconds) {
    if (unscaledSeconds > now) now = unscaledSeconds;
    for (auto& [id, v] : voices) {
        if (v.state == VoiceState::Playing && Ended(v)) EndVoice(v);
    }
}

RecordingMixer::VoiceSettings RecordingMixer::Settings(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->settings : VoiceSettings{};
}

// With position 0.5 marked at clock 10 and pitch 2, clock 11 gives 0.5 + 1 * 2 = 2.5.
double RecordingMixer::RawPosition(const Voice& voice) const {
    if (voice.state != VoiceState::Playing) return voice.positionAtMark;
    return voice.positionAtMark + (now - voice.markSeconds) * static_cast<double>(voice.settings.pitch);
}

bool RecordingMixer::Ended(const Voice& voice) const {
    if (!voice.clip) return true;
    if (voice.settings.loop) return false;
    // Pitch 0 never moves the position, so only a clip of length 0 ends at pitch 0.
    return RawPosition(voice) >= static_cast<double>(voice.clip->length());
}

void RecordingMixer::EndVoice(Voice& voice) {
    voice.state = VoiceState::Stopped;
    voice.positionAtMark = 0.0;
}

void RecordingMixer::Settle(Voice& voice) const {
    voice.positionAtMark = RawPosition(voice);
    voice.markSeconds = now;
}

RecordingMixer::Voice* RecordingMixer::Find(VoiceId voice) {
    const auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

const RecordingMixer::Voice* RecordingMixer::Find(VoiceId voice) const {
    const auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

}  // namespace engine
