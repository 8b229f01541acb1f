#pragma once
// The window's mixer: one OpenAL Soft source per voice, under the Mixer contract (Mixer.h).
//
// Clips: a clip with samples is uploaded once into a buffer; a clip without samples (the game's
// clips carry only their length, see AudioClipLibrary) is read by its name from the sounds folder
// given to LoadClipsFrom (<name>.wav); a clip found nowhere plays as a silent buffer of its length,
// so that it still ends when the contract says.
//
// Pitch 0: OpenAL refuses a pitch of 0 or less. A voice at pitch 0 holds its sound where it is, so
// its source is paused while State keeps reading Playing, and it goes on from there once the pitch
// rises again. A freeze stops the world's clocks: the front end calls HoldAll(true) while the world
// is frozen, which pauses every playing source, and HoldAll(false) after, which lets them go on.
// Playing time otherwise runs on the device's own clock, which keeps pace with the unscaled one.

#include "engine/audio/Mixer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class OpenAlMixer final : public Mixer {
public:
    // Opens the named device (none: the system's default) and a context on it. Null with `error`
    // when there is no device (CI has none) or no context.
    static std::unique_ptr<OpenAlMixer> Open(const std::optional<std::string>& deviceName, std::string& error);
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    // Where clips without samples are read from by name.
    void LoadClipsFrom(std::filesystem::path soundsFolder) { folder = std::move(soundsFolder); }
    void HoldAll(bool held);

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(double unscaledSeconds) override;

private:
    OpenAlMixer(void* device, void* context) : device(device), context(context) {}

    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        bool paused = false;    // by Pause: the voice reads Paused
        bool heldByFreeze = false;
    };

    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned Upload(const AudioClip& clip);
    // Sets the source's gain, pitch and loop, and pauses or plays it as pitch and pause say.
    void Sync(Voice& v) const;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    void* device = nullptr;   // ALCdevice
    void* context = nullptr;  // ALCcontext
    std::filesystem::path folder;
    std::unordered_map<VoiceId, Voice> voices;
    std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, unsigned>> clipBuffers;
    std::map<std::string, unsigned> namedBuffers;
    std::vector<unsigned> allBuffers;
    VoiceId nextVoice = 1;
    bool holding = false;
};

}  // namespace engine
