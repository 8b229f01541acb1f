#pragma once
// The headless mixer: plays nothing, computes each voice's state from its clip's length, its pitch
// and the unscaled clock it is advanced with, and records every start so that tests can read which
// sounds the game played, with what volume and pitch, and when.

#include "engine/audio/Mixer.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RecordingMixer final : public Mixer {
public:
    struct PlayRecord {
        VoiceId voice = 0;
        std::string clip;
        VoiceSettings settings;
        double atSeconds = 0.0;  // the unscaled clock at the start
    };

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

    // Every Start since the mixer was made (or ClearRecords), in order.
    const std::vector<PlayRecord>& plays() const { return records; }
    void ClearRecords() { records.clear(); }
    // The settings a voice plays with now (defaults for an unknown voice).
    VoiceSettings Settings(VoiceId voice) const;
    std::size_t voiceCount() const { return voices.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceState state = VoiceState::Stopped;
        // Clip seconds played up to `markSeconds`; while playing, the position grows from there at
        // `pitch` clip seconds per second.
        double positionAtMark = 0.0;
        double markSeconds = 0.0;
    };

    // The position `voice` has reached by now, before wrapping or ending.
    double RawPosition(const Voice& voice) const;
    bool Ended(const Voice& voice) const;
    // Folds the time played so far into positionAtMark, so that a change applies from now on.
    void Settle(Voice& voice) const;
    static void EndVoice(Voice& voice);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices;
    std::vector<PlayRecord> records;
    VoiceId nextVoice = 1;
    double now = 0.0;
};

}  // namespace engine
