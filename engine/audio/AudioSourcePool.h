#pragma once
// A fixed set of sound sources for one-shot effects (clicks, pick-ups, crashes). A one-shot sound
// never creates a source: it takes the first source, in list order, that is not playing, and when
// every source is busy it cuts off the first one and reuses it, so the pool never grows.
//
// The sources are ordinary AudioSource components (usually on the pool's own object, made by
// Fill); the list is declared for Instantiate, so a copied pool plays on its own copies.

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSourcePool final : public ComponentOf<AudioSourcePool> {
public:
    std::vector<Ref<AudioSource>> sources;

    // Adds `count` sources to the pool's object and to the list.
    void Fill(int count);
    // The source the next one-shot sound goes to: the first not playing, else the first; null when
    // the list holds no live source.
    AudioSource* NextSource() const;
    // Plays `clip` once on NextSource with the given volume and pitch and returns that source.
    // Nothing (null) for a null clip or an empty pool.
    AudioSource* PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch = 1.0f);

    void DeclareRefs(RefVisitor& v) override { v(sources); }
};

}  // namespace engine
