/*
 * Plays each voice on its own OpenAL source and leaves the timing to the device. What the game
 * wants of a voice is kept in its settings and its paused and heldByFreeze flags; pausing,
 * resuming and freezing change a flag and let Sync bring the source into line. OpenAL has a single
 * paused state, so State needs the paused flag to tell a game's pause from a hold for pitch 0 or a
 * freeze. Sample buffers are uploaded on first use, cached, and deleted with the mixer.
 */
#include "engine/audio/openal/OpenAlMixer.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Silent stand-ins are made at a low rate: only their length matters.
constexpr int kSilentRate = 8000;

ALCdevice* Device(void* d) { return static_cast<ALCdevice*>(d); }
ALCcontext* Context(void* c) { return static_cast<ALCcontext*>(c); }

// BufferFor makes a file name from the clip's name, so a name with a path separator is not looked
// up and its clip plays silent.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != "..";
}

}  // namespace

std::unique_ptr<OpenAlMixer> OpenAlMixer::Open(const std::optional<std::string>& deviceName, std::string& error) {
    // A null name asks OpenAL for the default device.
    ALCdevice* device = alcOpenDevice(deviceName ? deviceName->c_str() : nullptr);
    if (!device) {
        error = deviceName ? "the sound device '" + *deviceName + "' does not open" : "no sound device opens";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // From here on a failure has to undo the earlier steps, context before device, because a
    // device with a context left does not close.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device opens but takes no context";
        return nullptr;
    }
    log::Info("sound device open: {}", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return std::unique_ptr<OpenAlMixer>(new OpenAlMixer(device, context));
}

OpenAlMixer::~OpenAlMixer() {
    // The order matters: a buffer still attached to a source cannot be deleted, so sources go
    // first; both need the context current, so it is released after them; the device closes last.
    for (auto& [id, v] : voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    if (!allBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(allBuffers.size()), allBuffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context));
    alcCloseDevice(Device(device));
}

Mixer::VoiceId OpenAlMixer::CreateVoice() {
    Voice v;
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) {
        log::WarnOnce("the sound device has no more sources; further sounds are silent");
        // Source 0 marks a silent voice. Its id is valid, but the calls on it skip the device and
        // State reads Stopped, so the game goes on without the sound.
        v.source = 0;
    }
    const VoiceId id = nextVoice++;
    voices.emplace(id, std::move(v));
    return id;
}

void OpenAlMixer::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v->source != 0) {
        alSourceStop(v->source);
        alDeleteSources(1, &v->source);
    }
    voices.erase(voice);
}

void OpenAlMixer::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    if (!clip) {
        Stop(voice);
        return;
    }
    if (v->source == 0) return;
    // OpenAL refuses a new buffer on a source that is playing or paused, so the source is stopped
    // first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    v->clip = std::move(clip);
    v->settings = settings;
    v->paused = false;
    v->heldByFreeze = false;
    alSourceRewind(v->source);
    alSourcePlay(v->source);
    // Has to follow the play call, as Sync only pauses a source that is running. At pitch 0 the
    // source is thus started and held at once, and State reads Playing.
    Sync(*v);
}

void OpenAlMixer::Apply(VoiceId voice, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v || v->source == 0) return;
    v->settings = settings;
    // A stopped source does not get the pitch here; Start sends it through Sync with the settings
    // it is given.
    if (State(voice) != VoiceState::Stopped) Sync(*v);
    else {
        alSourcef(v->source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
        alSourcei(v->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlMixer::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    // A voice held for pitch 0 or a freeze also reads Playing, so the game can pause it; the flag
    // then keeps it paused when the hold ends.
    if (!v || State(voice) != VoiceState::Playing) return;
    v->paused = true;
    Sync(*v);
}

void OpenAlMixer::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused || State(voice) != VoiceState::Paused) return;
    // At pitch 0 the source itself stays paused and only the answer of State changes, back to
    // Playing.
    v->paused = false;
    Sync(*v);
}

void OpenAlMixer::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->source == 0) return;
    alSourceStop(v->source);
    alSourceRewind(v->source);
    v->paused = false;
    v->heldByFreeze = false;
}

Mixer::VoiceState OpenAlMixer::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->source == 0 || !v->clip) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    // A source paused by us for pitch 0 or a freeze is still playing as far as the game knows.
    if (state == AL_PAUSED) return v->paused ? VoiceState::Paused : VoiceState::Playing;
    return VoiceState::Stopped;
}

float OpenAlMixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || State(voice) == VoiceState::Stopped) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlMixer::Advance(double) {
    // The device plays in real time; what the contract needs of the clock is kept by Sync and HoldAll.
}

// Only voices that read Playing when the hold begins are marked, so one the game had paused before
// is not started by the release. Repeating the same value does nothing.
void OpenAlMixer::HoldAll(bool held) {
    if (held == holding) return;
    holding = held;
    for (auto& [id, v] : voices) {
        if (held && State(id) == VoiceState::Playing) v.heldByFreeze = true;
        else if (!held && !v.heldByFreeze) continue;
        if (!held) v.heldByFreeze = false;
        Sync(v);
    }
}

void OpenAlMixer::Sync(Voice& v) const {
    if (v.source == 0) return;
    alSourcef(v.source, AL_GAIN, std::clamp(v.settings.volume, 0.0f, 1.0f));
    alSourcei(v.source, AL_LOOPING, v.settings.loop ? AL_TRUE : AL_FALSE);
    const bool zeroPitch = v.settings.pitch <= 0.0f;
    // Zero is not a legal AL_PITCH, so pitch 0 is done by pausing below and the source keeps its
    // last positive pitch.
    if (!zeroPitch) alSourcef(v.source, AL_PITCH, std::min(v.settings.pitch, 3.0f));
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // A source that has ended or was never started stays as it is; a settings change must not set
    // it off again.
    if (state != AL_PLAYING && state != AL_PAUSED) return;
    // Any one reason is enough to hold, and the source goes on only when all are gone: raising the
    // pitch from 0 on a paused voice leaves it paused.
    const bool hold = v.paused || v.heldByFreeze || zeroPitch;
    if (hold && state == AL_PLAYING) alSourcePause(v.source);
    if (!hold && state == AL_PAUSED) alSourcePlay(v.source);
}

// A clip that carries samples is cached by its address, one without by its name, for which a file
// is loaded or silence of the same length is made.
unsigned OpenAlMixer::BufferFor(const std::shared_ptr<const AudioClip>& shared) {
    const AudioClip& clip = *shared;
    if (!clip.samples().empty()) {
        auto it = clipBuffers.find(&clip);
        // A gone clip's address may be a new clip's; its buffer stays until the mixer goes, since
        // a source may still hold it.
        if (it != clipBuffers.end() && !it->second.first.expired()) return it->second.second;
        const unsigned buffer = Upload(clip);
        clipBuffers[&clip] = {shared, buffer};
        return buffer;
    }
    // Silent replacements are stored under the name too, so an unreadable file is tried and logged
    // once per mixer.
    if (const auto it = namedBuffers.find(clip.name()); it != namedBuffers.end()) return it->second;
    std::shared_ptr<const AudioClip> loaded;
    if (!folder.empty() && IsPlainName(clip.name())) {
        std::string error;
        loaded = WavFile::Load(folder / (clip.name() + ".wav"), clip.name(), error);
        if (!loaded) log::Warn("sound clip '{}' cannot be read ({}); it plays silent", clip.name(), error);
    }
    if (!loaded) {
        // The extra frame keeps the buffer from being empty: 0.5 s gives 4001 frames, length 0
        // gives 1. A negative length counts as 0.
        const auto frames = static_cast<std::size_t>(std::max(clip.length(), 0.0f) * kSilentRate) + 1;
        loaded = AudioClip::FromSamples(clip.name(), std::vector<std::int16_t>(frames, 0), 1, kSilentRate);
    }
    const unsigned buffer = Upload(*loaded);
    namedBuffers[clip.name()] = buffer;
    return buffer;
}

unsigned OpenAlMixer::Upload(const AudioClip& clip) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples during this call, so a clip loaded only for the upload may be
    // freed afterwards. The size is in bytes: 8000 samples are 16000.
    alBufferData(buffer, format, clip.samples().data(), static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)),
                 clip.frequency());
    // The destructor deletes from this list, which still has a buffer after its entry in
    // clipBuffers is overwritten.
    allBuffers.push_back(buffer);
    return buffer;
}

OpenAlMixer::Voice* OpenAlMixer::Find(VoiceId voice) {
    const auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

const OpenAlMixer::Voice* OpenAlMixer::Find(VoiceId voice) const {
    const auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

}  // namespace engine
