#pragma once
// The world's sound service: owns the mixer and tells it the unscaled clock at the start of every
// frame (so sounds go on at time scale 0 and stand still while frozen). Headless the mixer is a
// RecordingMixer; the window front end installs its own with SetMixer before the first scene.
//
//     engine::AudioService& audio = engine::AudioService::Of(world);   // added on first use
//     const auto* recorded = audio.recording();                        // null in the window

#include "engine/audio/Mixer.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/WorldService.h"

#include <cstdint>
#include <memory>

namespace engine {

class World;

class AudioService final : public WorldService {
public:
    explicit AudioService(World& world);

    // The world's service, added if it has none yet.
    static AudioService& Of(World& world);

    Mixer& mixer() { return *current; }
    // The headless mixer, or null when another one is installed.
    RecordingMixer* recording() { return dynamic_cast<RecordingMixer*>(current.get()); }
    // Replaces the mixer. Voices of the old one are gone: sources get new voices on their next
    // Play and read as stopped until then. A null mixer is refused (logged).
    void SetMixer(std::unique_ptr<Mixer> mixer);
    // Changes each time the mixer is replaced, so that a source can tell its voice is stale.
    std::uint32_t generation() const { return mixerGeneration; }

    void OnFrameBegin() override;

private:
    double UnscaledNow() const;

    World& world;
    std::unique_ptr<Mixer> current = std::make_unique<RecordingMixer>();
    std::uint32_t mixerGeneration = 1;
};

}  // namespace engine
