#pragma once
// The menu music player, a component single instance kept across scene loads. Its one source
// `bgm` plays the menu music at the player's music volume; the main page starts and resumes it,
// and the pages that have music of their own pause it.

#include "state/SingletonBehaviour.h"

#include "engine/audio/AudioSource.h"

namespace qv {

class SoundManager final : public SingletonBehaviour<SoundManager> {
public:
    // Nothing while the music plays or while music is switched off (Modules::volumeBackground 0);
    // else at the saved music volume, looping, from its start
    // (`fromStart`) or on from where it was paused (nothing when it is not paused).
    void PlayBgm(bool fromStart);
    void PauseBgm();

    engine::Ref<engine::AudioSource> bgm;

    void DeclareRefs(engine::RefVisitor& v) override { v(bgm); }
};

}  // namespace qv
