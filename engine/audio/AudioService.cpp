/*
 * Passes the world's unscaled clock, converted from microseconds to seconds, to whichever mixer is
 * installed: on construction, at each frame start and right after a swap.
 */
#include "engine/audio/AudioService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace engine {

AudioService::AudioService(World& world) : world(world) { current->Advance(UnscaledNow()); }

AudioService& AudioService::Of(World& world) { return world.AddService<AudioService>(); }

void AudioService::SetMixer(std::unique_ptr<Mixer> mixer) {
    if (!mixer) {
        log::Warn("a null mixer was given to the audio service; the current one stays");
        return;
    }
    current = std::move(mixer);
    current->Advance(UnscaledNow());
    // Sources compare this with the count stored beside their voice id, so ids from the old mixer
    // no longer match.
    ++mixerGeneration;
}

void AudioService::OnFrameBegin() { current->Advance(UnscaledNow()); }

double AudioService::UnscaledNow() const {
    return static_cast<double>(world.time().unscaledTimeMicros) / Time::kMicrosPerSecond;
}

}  // namespace engine
