#include "screens/SoundManager.h"

#include "state/Modules.h"

namespace qv {

void SoundManager::PlayBgm(const bool fromStart) {
    engine::AudioSource* music = bgm.Get();
    // Music switched off in the settings: the menu stays silent.
    if (!music || music->isPlaying() || Modules::volumeBackground <= 0) return;
    music->SetVolume(static_cast<float>(Modules::BGMVolume) / 100.0f);
    music->SetLoop(true);
    if (fromStart) {
        music->Play();
    } else {
        music->UnPause();
    }
}

void SoundManager::PauseBgm() {
    if (engine::AudioSource* music = bgm.Get()) music->Pause();
}

}  // namespace qv
